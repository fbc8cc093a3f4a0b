/*
 * Builds a form from the database, seeds it from a start request and reads it back as a new
 * request. The constructor creates the widgets, lets Show fill them, and only then connects their
 * change signals to Follow. From there a change to a field runs one path: Follow sets which fields
 * are enabled, Request collects the values, CheckNewChannel judges them, and RefusalText turns the
 * verdict into the line under the fields. The widgets themselves are the only state, so Request
 * can be called at any time and the database is only read. The item order of the combo boxes
 * carries meaning that the fill functions, Show and Request share.
 */
#include "ui/channels/NewChannelDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/channels/ChannelColumns.h"
#include "ui/grid/Latin1.h"
#include "ui/grid/NameEditing.h"
#include "ui/grid/PageLayout.h"
#include "ui/grid/RuleTexts.h"

namespace {

// A spin with a grid column's limits, so the dialog takes what typing into that column takes.
QSpinBox* columnSpin(int column, QWidget* parent) {
    // The range comes from the column table, so a limit changed there changes this dialog too.
    // QSpinBox pulls a value set later into this range, which Show relies on for the PIDs.
    const ChannelColumn& c = channelcolumns::column(column);
    auto* spin = new QSpinBox(parent);
    spin->setRange(static_cast<int>(c.limits.min), static_cast<int>(c.limits.max));
    spin->setToolTip(channelcolumns::tip(column));
    spin->setAccessibleName(QString::fromLatin1(c.title));
    return spin;
}

// The cast keeps the low 16 bits only: 65536 would come back as 0. The column limits behind these
// spins therefore have to stay within 0 to 65535.
uint16_t value16(const QSpinBox* spin) { return static_cast<uint16_t>(spin->value()); }

// "Astra 19.2E  (19.2 E)", the name as stored.
QString satelliteText(const TChannelDb& db, unsigned satellite) {
    // Zeroed first, so the text never shows leftover memory.
    TSatPosition position{};
    db.GetSatellitePosition(satellite, &position);
    const std::string text = SatelliteListText(db.SatelliteName(satellite), position.Position);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The order matters: the build functions create the widgets that Show writes to, and the signals
// are connected after Show, so that Follow does not run on a half-filled form. Db is held as a
// reference and must outlive the dialog.
NewChannelDialog::NewChannelDialog(const TChannelDb& db, const NewChannelRequest& start, QWidget* parent)
    : QDialog(parent), Db(db) {
    setWindowTitle(tr("New Channel"));
    setObjectName("NewChannelDialog");
    auto* layout = new QVBoxLayout(this);

    auto* top = new QFormLayout;
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName("NameEdit");
    NameEdit->setMaxLength(static_cast<int>(ChannelNameLength));
    NameEdit->setToolTip(channelcolumns::tip(channelcol::Name));
    top->addRow(tr("&Name:"), NameEdit);
    // What the name left out stays said until the name is cleared.
    NameHintLabel = new QLabel(this);
    NameHintLabel->setObjectName("NameHintLabel");
    NameHintLabel->setWordWrap(true);
    NameHintLabel->hide();
    top->addRow(NameHintLabel);
    // Called with a hint when the typed text held something a name cannot take. The label is
    // hidden until then and takes no room in the form.
    makeLatin1NameEdit(NameEdit, [this](const QString& hint) {
        NameHintLabel->setText(hint);
        NameHintLabel->show();
    });
    // Hides the hint only on empty text; further typing leaves it standing.
    connect(NameEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) NameHintLabel->hide();
    });
    // Radio buttons with the same parent exclude each other. This widget keeps TV and Radio a pair
    // of their own, apart from the two transponder buttons, whose parent is the group box.
    auto* kind = new QWidget(this);
    auto* kindRow = new QHBoxLayout(kind);
    kindRow->setContentsMargins(0, 0, 0, 0);
    TvButton = new QRadioButton(tr("&TV"), kind);
    RadioButton = new QRadioButton(tr("&Radio"), kind);
    TvButton->setToolTip(tr("A TV channel has a video PID"));
    RadioButton->setToolTip(tr("A radio channel has no video PID, and an audio or AC-3 PID"));
    kindRow->addWidget(TvButton);
    kindRow->addWidget(RadioButton);
    kindRow->addStretch(1);
    top->addRow(tr("Kind:"), kind);
    layout->addLayout(top);

    layout->addWidget(BuildTransponderArea());
    layout->addWidget(BuildPidArea());

    ProblemLabel = new QLabel(this);
    ProblemLabel->setObjectName("ProblemLabel");
    ProblemLabel->setWordWrap(true);
    layout->addWidget(ProblemLabel);
    auto* note =
        new QLabel(tr("The channel is added at the end of its view with the next free number."), this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkBtn = buttons->button(QDialogButtonBox::Ok);
    OkBtn->setText(tr("Add Channel"));
    // Accepting checks nothing by itself. The enabled state of OkBtn, which Follow sets, is what
    // holds back a refused request.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    Show(start);
    // Switching a pair toggles both of its buttons, so Follow runs twice. That costs nothing but
    // time, since it works everything out anew from the fields.
    for (QRadioButton* b : {TvButton, RadioButton, FileTpButton, NewTpButton})
        connect(b, &QRadioButton::toggled, this, [this] { Follow(); });
    for (QComboBox* box : {TransponderBox, SatelliteBox, PolarisationBox})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { Follow(); });
    for (QSpinBox* spin : {FrequencySpin, SymbolRateSpin, ServiceIdSpin, VideoPidSpin, AudioPidSpin,
                           Ac3PidSpin, PcrPidSpin, TtxPidSpin, PmtPidSpin, CaSpin})
        connect(spin, &QSpinBox::valueChanged, this, [this] { Follow(); });
    connect(NameEdit, &QLineEdit::textChanged, this, [this] { Follow(); });
    // Show ran before the connections, so this first call sets the enabled fields, OK and the
    // problem line for the starting values.
    Follow();
    NameEdit->setFocus();
}

QWidget* NewChannelDialog::BuildTransponderArea() {
    auto* group = new QGroupBox(tr("Transponder"), this);
    auto* form = new QFormLayout(group);
    FileTpButton = new QRadioButton(tr("One of the &file's:"), group);
    TransponderBox = new QComboBox(group);
    TransponderBox->setObjectName("TransponderBox");
    TransponderBox->setAccessibleName(tr("Transponder of the file"));
    FillTransponderBox();
    form->addRow(FileTpButton, TransponderBox);
    NewTpButton = new QRadioButton(tr("A ne&w one:"), group);
    form->addRow(NewTpButton);
    SatelliteBox = new QComboBox(group);
    SatelliteBox->setObjectName("SatelliteBox");
    FillSatelliteBox();
    FrequencySpin = columnSpin(channelcol::Frequency, group);
    FrequencySpin->setObjectName("FrequencySpin");
    SymbolRateSpin = columnSpin(channelcol::SymbolRate, group);
    SymbolRateSpin->setObjectName("SymbolRateSpin");
    PolarisationBox = new QComboBox(group);
    PolarisationBox->setObjectName("PolarisationBox");
    // Index 1 has to be vertical: Show selects by it and Request compares with it.
    PolarisationBox->addItems(pagelayout::polarisationTexts());
    PolarisationBox->setToolTip(channelcolumns::tip(channelcol::Polarisation));
    form->addRow(tr("Satellite:"), SatelliteBox);
    form->addRow(tr("Frequency (MHz):"), FrequencySpin);
    form->addRow(tr("Symbol rate (kS/s):"), SymbolRateSpin);
    form->addRow(tr("Polarisation:"), PolarisationBox);

    // A choice that cannot be taken is disabled, with the reason as its tip.
    if (Db.TransponderCount() == 0) {
        FileTpButton->setEnabled(false);
        FileTpButton->setToolTip(tr("The file has no transponders yet"));
    }
    // Satellite 0 stands for none and is not offered, so a count of 1 still means there is nothing
    // to choose. This reason is tested before the full table, and only one of the two becomes the
    // tip.
    if (Db.SatelliteCount() < 2) {
        NewTpButton->setEnabled(false);
        NewTpButton->setToolTip(
            tr("The file has no satellite for a new transponder: add one on the "
               "Satellites page first"));
    } else if (Db.TransponderCount() >= MaxTransponders) {
        NewTpButton->setEnabled(false);
        NewTpButton->setToolTip(
            tr("The transponder table is full (%1 transponders): the channel goes on one of the file's")
                .arg(MaxTransponders));
    }
    return group;
}

QWidget* NewChannelDialog::BuildPidArea() {
    auto* group = new QGroupBox(tr("Service and PIDs"), this);
    auto* grid = new QFormLayout(group);
    // Takes the member pointer by reference, so the new spin ends up in the member itself and
    // Follow and Request can reach it.
    const auto add = [&](QSpinBox*& spin, int column, const char* name) {
        spin = columnSpin(column, group);
        spin->setObjectName(name);
        grid->addRow(QString::fromLatin1(channelcolumns::column(column).title) + ':', spin);
    };
    add(ServiceIdSpin, channelcol::ServiceId, "ServiceIdSpin");
    add(VideoPidSpin, channelcol::VideoPid, "VideoPidSpin");
    add(AudioPidSpin, channelcol::AudioPid, "AudioPidSpin");
    add(Ac3PidSpin, channelcol::Ac3Pid, "Ac3PidSpin");
    add(PcrPidSpin, channelcol::PcrPid, "PcrPidSpin");
    add(TtxPidSpin, channelcol::TtxPid, "TtxPidSpin");
    add(PmtPidSpin, channelcol::PmtPid, "PmtPidSpin");
    add(CaSpin, channelcol::Ca, "CaSpin");
    return group;
}

// "3: Astra 19.2E  (19.2 E)  11836 MHz H 27500": the file's transponders by number, as the TP column
// names them.
void NewChannelDialog::FillTransponderBox() {
    // One item for each transponder in rising order, without gaps, so the box index is the
    // transponder number. Sorting or filtering the items would break Show and Request, which use
    // the index directly.
    QStringList texts;
    for (unsigned t = 0; t < Db.TransponderCount(); ++t) {
        TTransponderRec r{};
        Db.GetTransponder(static_cast<int>(t), &r);
        // Index 0 or an index past the satellite table gets a text instead of a lookup: with 3
        // satellites, 1 and 2 are looked up, 0 and 3 are not.
        const QString satellite = r.SatIndex != 0 && r.SatIndex < Db.SatelliteCount()
                                      ? satelliteText(Db, r.SatIndex)
                                      : tr("no satellite");
        texts << tr("%1: %2  %3 MHz %4 %5")
                     .arg(t)
                     .arg(satellite)
                     .arg(r.FrequencyKhz / 1000)
                     .arg(ruleText(PolarisationText(isVertical(r) ? 1 : 0)))
                     .arg(r.SymbolRate);
    }
    TransponderBox->addItems(texts);
}

void NewChannelDialog::FillSatelliteBox() {
    // The list starts at satellite 1, so satellite 1 sits at index 0. The number is stored as item
    // data, and that is what is searched and read, not the index.
    for (unsigned s = 1; s < Db.SatelliteCount(); ++s) SatelliteBox->addItem(satelliteText(Db, s), s);
}

// A new transponder starts from the tuning of the one chosen in the box, so a neighbour is a few keys
// away.
void NewChannelDialog::Show(const NewChannelRequest& start) {
    NameEdit->setText(nameToText(std::string_view(start.name)));
    (start.radio ? RadioButton : TvButton)->setChecked(true);
    // The sign is tested before the cast; -1 means a new transponder, and a number past the table
    // is treated the same way.
    const bool onFileTp =
        start.transponder >= 0 && static_cast<unsigned>(start.transponder) < Db.TransponderCount();
    if (onFileTp) TransponderBox->setCurrentIndex(start.transponder);
    (onFileTp || !NewTpButton->isEnabled() ? FileTpButton : NewTpButton)->setChecked(true);
    NewTuning tuning = start.tuning;
    if (onFileTp) {
        TTransponderRec r{};
        Db.GetTransponder(start.transponder, &r);
        // Whole MHz, rounded down: 11836500 kHz gives 11836.
        tuning = {r.SatIndex, r.FrequencyKhz / 1000, r.SymbolRate, isVertical(r)};
    }
    // findData gives -1 for a satellite that is not listed, such as 0; the box then keeps its
    // selection.
    if (const int at = SatelliteBox->findData(tuning.satellite); at >= 0) SatelliteBox->setCurrentIndex(at);
    // Clamped while still in its own type, so the cast to int gets a value within the limits.
    FrequencySpin->setValue(static_cast<int>(FrequencyLimitsMhz.clamp(tuning.frequencyMhz)));
    SymbolRateSpin->setValue(static_cast<int>(SymbolRateLimits.clamp(tuning.symbolRate)));
    PolarisationBox->setCurrentIndex(tuning.vertical ? 1 : 0);
    ServiceIdSpin->setValue(start.serviceId);
    VideoPidSpin->setValue(start.videoPid);
    AudioPidSpin->setValue(start.audioPid);
    Ac3PidSpin->setValue(start.ac3Pid);
    PcrPidSpin->setValue(start.pcrPid);
    TtxPidSpin->setValue(start.ttxPid);
    PmtPidSpin->setValue(start.pmtPid);
    CaSpin->setValue(start.ca);
}

NewChannelRequest NewChannelDialog::Request() const {
    NewChannelRequest q;
    const QByteArray name = textToName(NameEdit->text(), static_cast<int>(ChannelNameLength));
    q.name.assign(name.constData(), static_cast<std::size_t>(name.size()));
    q.radio = RadioButton->isChecked();
    q.serviceId = value16(ServiceIdSpin);
    // The spin keeps its number while Radio is chosen: with 512 in it, a radio request carries 0,
    // and going back to TV brings 512 back.
    q.videoPid = q.radio ? 0 : value16(VideoPidSpin);
    q.audioPid = value16(AudioPidSpin);
    q.ac3Pid = value16(Ac3PidSpin);
    q.pcrPid = value16(PcrPidSpin);
    q.ttxPid = value16(TtxPidSpin);
    q.pmtPid = value16(PmtPidSpin);
    q.ca = value16(CaSpin);
    if (FileTpButton->isChecked()) {
        q.transponder = TransponderBox->currentIndex();
    } else {
        q.transponder = -1;
        // With no satellites the box has no current data, and toUInt turns that into 0, the index
        // that stands for none.
        q.tuning = {SatelliteBox->currentData().toUInt(), static_cast<uint32_t>(FrequencySpin->value()),
                    value16(SymbolRateSpin), PolarisationBox->currentIndex() == 1};
    }
    return q;
}

void NewChannelDialog::Follow() {
    VideoPidSpin->setEnabled(TvButton->isChecked());
    TransponderBox->setEnabled(FileTpButton->isChecked());
    for (QWidget* w :
         std::initializer_list<QWidget*>{SatelliteBox, FrequencySpin, SymbolRateSpin, PolarisationBox})
        w->setEnabled(NewTpButton->isChecked());
    // Request reads the values whether or not their fields are enabled, so the lines above do not
    // affect it.
    const NewChannelRequest q = Request();
    const AddChannelRefusal refusal = CheckNewChannel(Db, q);
    OkBtn->setEnabled(refusal == AddChannelRefusal::None);
    QString text = RefusalText(refusal);
    // An empty text means the request is accepted, so this notice never replaces a refusal. It
    // informs only and leaves OK enabled.
    if (text.isEmpty() && NewTpButton->isChecked() && ExistingTransponder(Db, q.tuning) >= 0)
        text = tr("The file has this transponder already (number %1): the channel goes on it.")
                   .arg(ExistingTransponder(Db, q.tuning));
    ProblemLabel->setText(text);
}

// Static and free of the database, so it needs no open dialog. Follow relies on None giving an
// empty text.
QString NewChannelDialog::RefusalText(AddChannelRefusal refusal) {
    switch (refusal) {
        case AddChannelRefusal::None: return {};
        case AddChannelRefusal::ChannelsFull:
            return tr("The channel list is full: it holds %1 channels, as many as the receiver takes.")
                .arg(MaxChannels);
        case AddChannelRefusal::TranspondersFull:
            return tr("The transponder table is full (%1 transponders): choose one of the file's.")
                .arg(MaxTransponders);
        case AddChannelRefusal::NoSuchTransponder: return tr("Choose one of the file's transponders.");
        case AddChannelRefusal::NoSuchSatellite: return tr("Choose the new transponder's satellite.");
        case AddChannelRefusal::FrequencyOutOfRange:
            return tr("The frequency is %1 to %2 MHz.")
                .arg(FrequencyLimitsMhz.min)
                .arg(FrequencyLimitsMhz.max);
        case AddChannelRefusal::SymbolRateOutOfRange:
            return tr("The symbol rate is %1 to %2 kS/s.")
                .arg(SymbolRateLimits.min)
                .arg(SymbolRateLimits.max);
        case AddChannelRefusal::TvWithoutVideo: return tr("A TV channel needs a video PID.");
        case AddChannelRefusal::RadioWithVideo: return tr("A radio channel has no video PID.");
        case AddChannelRefusal::RadioWithoutAudio: return tr("A radio channel needs an audio or AC-3 PID.");
        case AddChannelRefusal::NameTooLong:
            return tr("A name holds at most %1 characters.").arg(ChannelNameLength);
        case AddChannelRefusal::NoFreeNumber:
            return tr("A channel has the highest number, 65535: renumber the channels first.");
    }
    // Reached only by a value the switch does not name. Without a default label, compilers can
    // warn when a new refusal has no text here.
    return {};
}

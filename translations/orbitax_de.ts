<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddChannelCommand</name>
    <message>
        <source>New Channel</source>
        <translation>Neuer Kanal</translation>
    </message>
</context>
<context>
    <name>AddChannelsCommand</name>
    <message>
        <source>Add Channels</source>
        <translation>Kanäle hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddChannelsDialog</name>
    <message>
        <source>4000 channels</source>
        <translation>4000 Kanäle</translation>
    </message>
    <message>
        <source>600 transponders</source>
        <translation>600 Transponder</translation>
    </message>
    <message>
        <source>256 satellites</source>
        <translation>256 Satelliten</translation>
    </message>
    <message>
        <source>no number left</source>
        <translation>keine Nummer mehr frei</translation>
    </message>
    <message>
        <source>no transponder in its file</source>
        <translation>kein Transponder in seiner Datei</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Kanäle hinzufügen</translation>
    </message>
    <message>
        <source>Tick the channels of &lt;b&gt;%1&lt;/b&gt; to add at the end of their views, with the next free numbers. Their transponders and satellites come along unless the open list has them.</source>
        <translation>Haken Sie die Kanäle von &lt;b&gt;%1&lt;/b&gt; an, die am Ende ihrer Ansichten mit den nächsten freien Nummern hinzugefügt werden sollen. Ihre Transponder und Satelliten kommen mit, sofern die geöffnete Liste sie nicht schon hat.</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Find a name, service id or PID</source>
        <translation>Name, Service-ID oder PID suchen</translation>
    </message>
    <message>
        <source>Tick Shown</source>
        <translation>Gezeigte anhaken</translation>
    </message>
    <message>
        <source>Tick the selected channels, or every channel shown when none is selected</source>
        <translation>Die ausgewählten Kanäle anhaken oder, wenn keiner ausgewählt ist, alle gezeigten Kanäle</translation>
    </message>
    <message>
        <source>Clear Shown</source>
        <translation>Gezeigte abhaken</translation>
    </message>
    <message>
        <source>Favourite memberships too, into lists of the same name</source>
        <translation>Auch Favoritenzugehörigkeiten, in Listen mit demselben Namen</translation>
    </message>
    <message>
        <source>Channels to add:</source>
        <translation>Hinzuzufügende Kanäle:</translation>
    </message>
    <message>
        <source>Already present:</source>
        <translation>Schon vorhanden:</translation>
    </message>
    <message>
        <source>Cannot add:</source>
        <translation>Nicht hinzufügbar:</translation>
    </message>
    <message>
        <source>Transponders to add:</source>
        <translation>Hinzuzufügende Transponder:</translation>
    </message>
    <message>
        <source>Satellites to add:</source>
        <translation>Hinzuzufügende Satelliten:</translation>
    </message>
    <message>
        <source>Favourite lists to make:</source>
        <translation>Anzulegende Favoritenlisten:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n membership(s) find no room)</source>
        <translation>
            <numerusform>%1 (%n Zugehörigkeit findet keinen Platz)</numerusform>
            <numerusform>%1 (%n Zugehörigkeiten finden keinen Platz)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ApplyOrderDialog</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>The reference has no favourite lists.</source>
        <translation>Die Referenz hat keine Favoritenlisten.</translation>
    </message>
    <message>
        <source>No list of the reference has partners for all its members.</source>
        <translation>Keine Liste der Referenz hat für alle ihre Mitglieder Partner.</translation>
    </message>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation>
            <numerusform>Übernommen: Liste %1; sie ersetzt die geöffnete Liste mit ihrer Nummer oder wird nach der letzten angefügt.</numerusform>
            <numerusform>Übernommen: Listen %1; jede ersetzt die geöffnete Liste mit ihrer Nummer oder wird nach der letzten angefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation>
            <numerusform>
Ausgelassen, da ein Mitglied hier keinen Partner hat: Liste %1.</numerusform>
            <numerusform>
Ausgelassen, da ein Mitglied hier keinen Partner hat: Listen %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>The channels take the order they have in &lt;b&gt;%1&lt;/b&gt; (%2); the open list has %3. Each view keeps the numbers it holds.</source>
        <translation>Die Kanäle erhalten die Reihenfolge, die sie in &lt;b&gt;%1&lt;/b&gt; haben (%2); die geöffnete Liste hat %3. Jede Ansicht behält ihre Nummern.</translation>
    </message>
    <message>
        <source>Matched, take the reference&apos;s order:</source>
        <translation>Zugeordnet, erhalten die Reihenfolge der Referenz:</translation>
    </message>
    <message>
        <source>New, follow in their current order:</source>
        <translation>Neu, folgen in ihrer jetzigen Reihenfolge:</translation>
    </message>
    <message>
        <source>Gone, only in the reference:</source>
        <translation>Entfallen, nur in der Referenz:</translation>
    </message>
    <message>
        <source>Take over the favourite lists whose members all match</source>
        <translation>Favoritenlisten übernehmen, deren Mitglieder alle zugeordnet sind</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>ChannelAdding</name>
    <message>
        <source>&amp;New Channel...</source>
        <translation>&amp;Neuer Kanal...</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes. Delete a channel to add another.</source>
        <translation>Die Kanalliste ist voll: Sie enthält %1 Kanäle, so viele wie der Receiver aufnimmt. Löschen Sie einen Kanal, um einen weiteren hinzuzufügen.</translation>
    </message>
    <message>
        <source>The file has neither a transponder nor a satellite for a channel: add a satellite on the Satellites page first.</source>
        <translation>Die Datei hat für einen Kanal weder einen Transponder noch einen Satelliten: Fügen Sie zuerst auf der Seite Satelliten einen Satelliten hinzu.</translation>
    </message>
    <message>
        <source>Adds a channel with its service id and PIDs at the end of its view</source>
        <translation>Fügt einen Kanal mit seiner Service-ID und seinen PIDs am Ende seiner Ansicht hinzu</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Neuer Kanal</translation>
    </message>
</context>
<context>
    <name>ChannelCellEdit</name>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a whole number from %3 to %4; the channel is unchanged.</source>
        <translation>„%1“ ist keine Zahl. %2 nimmt eine ganze Zahl von %3 bis %4 an; der Kanal bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>Ch</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>The channel&apos;s place in this view; TV and radio channels are listed by channel number</source>
        <translation>Die Stelle des Kanals in dieser Ansicht; TV- und Radiokanäle sind nach Kanalnummer geordnet</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Ticked when the channel is in the favourite list chosen on the left</source>
        <translation>Angehakt, wenn der Kanal in der links gewählten Favoritenliste ist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The channel&apos;s name as the receiver shows it, at most %1 characters</source>
        <translation>Der Name des Kanals, wie ihn der Receiver zeigt, höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>The number of the transponder that carries the channel</source>
        <translation>Die Nummer des Transponders, der den Kanal ausstrahlt</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz, %1, shared by every channel on it</source>
        <translation>Die Frequenz des Transponders in MHz, %1, gemeinsam für alle Kanäle darauf</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s, %1</source>
        <translation>Die Symbolrate des Transponders in kS/s, %1</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>The transponder&apos;s polarisation: H horizontal, V vertical</source>
        <translation>Die Polarisation des Transponders: H horizontal, V vertikal</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>The channel&apos;s conditional-access value</source>
        <translation>Der Conditional-Access-Wert des Kanals (Verschlüsselung)</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Packet id of the video stream; a channel with one is a TV channel</source>
        <translation>Paket-ID des Videostroms; ein Kanal mit einem ist ein TV-Kanal</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Packet id of the audio stream</source>
        <translation>Paket-ID des Audiostroms</translation>
    </message>
    <message>
        <source>AC-3 PID</source>
        <translation>AC-3-PID</translation>
    </message>
    <message>
        <source>Packet id of the AC-3 (Dolby Digital) audio stream</source>
        <translation>Paket-ID des AC-3-Audiostroms (Dolby Digital)</translation>
    </message>
    <message>
        <source>TTX PID</source>
        <translation>TTX-PID</translation>
    </message>
    <message>
        <source>Packet id of the teletext stream</source>
        <translation>Paket-ID des Videotextstroms</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>Packet id of the programme clock reference</source>
        <translation>Paket-ID der Programmtaktreferenz (PCR)</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT-PID</translation>
    </message>
    <message>
        <source>Packet id of the programme map table</source>
        <translation>Paket-ID der Programmtabelle (PMT)</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>The channel&apos;s service id in its transport stream</source>
        <translation>Die Service-ID des Kanals in seinem Transportstrom</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Kanäle suchen</translation>
    </message>
    <message>
        <source>Name, service id or PID of the channels to show</source>
        <translation>Name, Service-ID oder PID der anzuzeigenden Kanäle</translation>
    </message>
    <message>
        <source>Channels found</source>
        <translation>Gefundene Kanäle</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Suchleiste schließen</translation>
    </message>
    <message>
        <source>Name, service id or PID</source>
        <translation>Name, Service-ID oder PID</translation>
    </message>
    <message>
        <source>Shows the channels whose name holds this text (in either case), or whose service id or a PID is this number. Esc closes the bar.</source>
        <translation>Zeigt die Kanäle, deren Name diesen Text enthält (ohne Beachtung der Groß-/Kleinschreibung) oder deren Service-ID oder eine PID diese Zahl ist. Esc schließt die Leiste.</translation>
    </message>
    <message>
        <source>Close the find bar and show every channel (Esc)</source>
        <translation>Suchleiste schließen und alle Kanäle zeigen (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>D&amp;uplicates</source>
        <translation>Du&amp;plikate</translation>
    </message>
    <message>
        <source>Shows only the channels that have a twin: the same service id on the same transponder (frequency within 2 MHz, the same polarisation and satellite position), twins next to each other</source>
        <translation>Zeigt nur die Kanäle, die einen Zwilling haben: dieselbe Service-ID auf demselben Transponder (Frequenz innerhalb von 2 MHz, dieselbe Polarisation und Satellitenposition), Zwillinge direkt untereinander</translation>
    </message>
    <message>
        <source>Show duplicates only</source>
        <translation>Nur Duplikate zeigen</translation>
    </message>
</context>
<context>
    <name>ChannelPrint</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>SR</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Favourite list %1</source>
        <translation>Favoritenliste %1</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Radiokanäle</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TV-Kanäle</translation>
    </message>
    <message>
        <source>No channels in this view.</source>
        <translation>Keine Kanäle in dieser Ansicht.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>  Channel Type</source>
        <translation>  Kanaltyp</translation>
    </message>
    <message>
        <source>&amp;TV</source>
        <translation>&amp;TV</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>Fav&amp;orite</source>
        <translation>Fav&amp;orit</translation>
    </message>
    <message>
        <source>  Favorites</source>
        <translation>  Favoriten</translation>
    </message>
    <message>
        <source>Choose Satellites</source>
        <translation>Satelliten wählen</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanal löschen</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanal verschieben</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>The channels of the chosen view with their transponder&apos;s tuning data: edit a cell in place, tick a favourite list, drag rows to reorder</source>
        <translation>Die Kanäle der gewählten Ansicht mit den Empfangsdaten ihres Transponders: Zellen direkt bearbeiten, Favoritenliste anhaken, Zeilen zum Umordnen ziehen</translation>
    </message>
    <message>
        <source>Channel view</source>
        <translation>Kanalansicht</translation>
    </message>
    <message>
        <source>Which channels the grid shows</source>
        <translation>Welche Kanäle die Tabelle zeigt</translation>
    </message>
    <message>
        <source>Shows the TV channels</source>
        <translation>Zeigt die TV-Kanäle</translation>
    </message>
    <message>
        <source>Shows the radio channels</source>
        <translation>Zeigt die Radiokanäle</translation>
    </message>
    <message>
        <source>Shows the channels of the favourite list chosen below</source>
        <translation>Zeigt die Kanäle der unten gewählten Favoritenliste</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Favoritenliste</translation>
    </message>
    <message>
        <source>The list whose channels the grid ticks and the favourite view shows</source>
        <translation>Die Liste, deren Kanäle die Tabelle anhakt und die Favoritenansicht zeigt</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 channels, as many as a list can. Remove one from it before you add another.</source>
        <translation>„%1“ enthält schon %2 Kanäle, so viele wie eine Liste fassen kann. Entfernen Sie einen daraus, bevor Sie einen weiteren hinzufügen.</translation>
    </message>
    <message>
        <source>&amp;Find Channels...</source>
        <translation>Kanäle &amp;suchen...</translation>
    </message>
    <message>
        <source>Renumber in This Order</source>
        <translation>In dieser Reihenfolge neu nummerieren</translation>
    </message>
    <message>
        <source>Gives the channels shown the numbers they hold between them, in the order shown</source>
        <translation>Gibt den gezeigten Kanälen die Nummern, die sie untereinander haben, in der gezeigten Reihenfolge</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Kanäle verschieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is full at %2 channels: %3 of the %4 channels were added, %5 were not.</source>
        <translation>„%1“ ist mit %2 Kanälen voll: %3 der %4 Kanäle wurden hinzugefügt, %5 nicht.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while the view is sorted by a column: &quot;Renumber in This Order&quot; gives the channels the order shown, and clicking the sorted title until its arrow goes shows the view&apos;s order.</source>
        <translation>Zeilen lassen sich nicht ziehen, solange die Ansicht nach einer Spalte sortiert ist: „In dieser Reihenfolge neu nummerieren“ gibt den Kanälen die gezeigte Reihenfolge, und ein Klick auf den sortierten Spaltentitel, bis sein Pfeil verschwindet, zeigt die Reihenfolge der Ansicht.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while only the duplicates are shown: click &quot;Duplicates&quot; again to see the view&apos;s order.</source>
        <translation>Zeilen lassen sich nicht ziehen, solange nur die Duplikate gezeigt werden: Klicken Sie erneut auf „Duplikate“, um die Reihenfolge der Ansicht zu sehen.</translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n Kanal</numerusform>
            <numerusform>%n Kanäle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Import Channel List</source>
        <translation>Kanalliste importieren</translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message>
        <source>No. %1 &quot;%2&quot;</source>
        <translation>Nr. %1 „%2“</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <translation>%1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Kanalliste importieren</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n Zeile</numerusform>
            <numerusform>%n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2): %3 renumbered, %4 renamed, %5 with new PIDs, %6 with new favourite lists.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2): %3 neu nummeriert, %4 umbenannt, %5 mit neuen PIDs, %6 mit neuen Favoritenlisten.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>AC3 PID</source>
        <translation>AC3-PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>teletext PID</source>
        <translation>Videotext-PID</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT-PID</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 added</source>
        <translation>Favoritenliste %1 „%2“: %3 hinzugefügt</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 taken away</source>
        <translation>Favoritenliste %1 „%2“: %3 entfernt</translation>
    </message>
    <message>
        <source>The sheet changes nothing.</source>
        <translation>Die Tabelle ändert nichts.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Binary File(*.bin *.BIN);;All files (*)</source>
        <translation>Binärdatei (*.bin *.BIN);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved.
Save them?</source>
        <translation>Die Kanalliste hat ungespeicherte Änderungen.
Sollen sie gespeichert werden?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here.

Overwrite it with this channel list and lose those changes, or save this channel list under another name?</source>
        <translation>%1 wurde von einem anderen Programm geändert, seit es hier geöffnet oder gespeichert wurde.

Mit dieser Kanalliste überschreiben und jene Änderungen verlieren, oder diese Kanalliste unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Überschreiben</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>CSV File(*.csv);;All files (*)</source>
        <translation>CSV-Datei (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <source>DVB-S tuning files (*)</source>
        <translation>DVB-S-Tuning-Dateien (*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Reihenfolge übernehmen von</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All files (*)</source>
        <translation>PDF-Datei(*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Kanalliste importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>CSV-Dateien (*.csv *.CSV);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Add Channels From</source>
        <translation>Kanäle hinzufügen aus</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>&amp;Verschieben nach</translation>
    </message>
</context>
<context>
    <name>FavListColumns</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>The list&apos;s number</source>
        <translation>Die Nummer der Liste</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Listenname</translation>
    </message>
    <message>
        <source>The list&apos;s name, at most %1 characters</source>
        <translation>Der Name der Liste, höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favourite lists</source>
        <translation>Favoritenlisten</translation>
    </message>
    <message>
        <source>The favourite lists by number and name; edit a name in place</source>
        <translation>Die Favoritenlisten nach Nummer und Name; Namen direkt bearbeiten</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Liste hinzufügen</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Adds a favourite list named &quot;Favorite N&quot;.</source>
        <translation>Fügt eine Favoritenliste namens „Favorite N“ hinzu.</translation>
    </message>
    <message>
        <source>A channel list holds at most %1 favourite lists.</source>
        <translation>Eine Kanalliste fasst höchstens %1 Favoritenlisten.</translation>
    </message>
    <message>
        <source>Open a channel list first: its file keeps the favourite lists.</source>
        <translation>Öffnen Sie zuerst eine Kanalliste: Ihre Datei enthält die Favoritenlisten.</translation>
    </message>
    <message>
        <source>Deletes the chosen list; its channels stay.</source>
        <translation>Löscht die gewählte Liste; ihre Kanäle bleiben.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Öffnen Sie zuerst eine Kanalliste.</translation>
    </message>
    <message>
        <source>There is no favourite list to delete.</source>
        <translation>Es gibt keine Favoritenliste zum Löschen.</translation>
    </message>
    <message>
        <source>Click the list to delete first.</source>
        <translation>Klicken Sie zuerst auf die zu löschende Liste.</translation>
    </message>
    <message>
        <source>Delete favourite list %1, &quot;%2&quot;?</source>
        <translation>Favoritenliste %1, „%2“, löschen?</translation>
    </message>
    <message>
        <source>

Its %1 stay in the channel list.</source>
        <translation>

Ihre %1 bleiben in der Kanalliste.</translation>
    </message>
    <message>
        <source>
The lists after it move up one number.</source>
        <translation>
Die Listen danach rücken um eine Nummer auf.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Apply Order From...</source>
        <translation>&amp;Reihenfolge übernehmen von...</translation>
    </message>
    <message>
        <source>Give the channels the order they have in another database file</source>
        <translation>Den Kanälen die Reihenfolge geben, die sie in einer anderen Datenbankdatei haben</translation>
    </message>
    <message>
        <source>Export &amp;Channels...</source>
        <translation>&amp;Kanäle exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Transponders...</source>
        <translation>&amp;Transponder exportieren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>%1

This file no longer exists, so it was taken off the list of recent files.</source>
        <translation>%1

Diese Datei existiert nicht mehr und wurde deshalb aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Incorrect File

%1:
%2</source>
        <translation>Ungültige Datei

%1:
%2</translation>
    </message>
    <message>
        <source>%1 is a version-1 file: choose where to save the list in the newer layout</source>
        <translation>%1 ist eine Datei der Version 1: Wählen Sie, wohin die Liste im neueren Format gespeichert wird</translation>
    </message>
    <message>
        <source>The channel list could not be saved to %1:
%2

The file on disk is unchanged.</source>
        <translation>Die Kanalliste konnte nicht unter %1 gespeichert werden:
%2

Die Datei auf dem Datenträger ist unverändert.</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>The order could not be taken from %1:
%2

Nothing was changed.</source>
        <translation>Die Reihenfolge konnte nicht aus %1 übernommen werden:
%2

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Kanäle exportieren</translation>
    </message>
    <message>
        <source>Export Transponders</source>
        <translation>Transponder exportieren</translation>
    </message>
    <message>
        <source>The export could not be written to %1:
%2</source>
        <translation>Der Export konnte nicht nach %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Auf gespeicherte &amp;Version zurücksetzen</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and load the file again from disk</source>
        <translation>Die ungespeicherten Änderungen verwerfen und die Datei erneut vom Datenträger laden</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Choose a copy that an earlier save replaced and make it the open list, in one step to undo</source>
        <translation>Eine Kopie wählen, die ein früheres Speichern ersetzt hat, und sie zur geöffneten Liste machen, in einem rückgängig zu machenden Schritt</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Not a channel list: %1</source>
        <translation>Keine Kanalliste: %1</translation>
    </message>
    <message>
        <source>The channel list was not saved to %1: a backup of the file it replaces could not be kept (%2).

The file on disk is unchanged. Backups can be turned off under Edit, Settings.</source>
        <translation>Die Kanalliste wurde nicht unter %1 gespeichert: Eine Sicherung der Datei, die sie ersetzt, konnte nicht angelegt werden (%2).

Die Datei auf dem Datenträger ist unverändert. Sicherungen lassen sich unter Bearbeiten, Einstellungen abschalten.</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Auf gespeicherte Version zurücksetzen</translation>
    </message>
    <message>
        <source>Discard every unsaved change and load %1 again from disk?</source>
        <translation>Alle ungespeicherten Änderungen verwerfen und %1 erneut vom Datenträger laden?</translation>
    </message>
    <message>
        <source>%1 could not be loaded again:
%2

Nothing was changed.</source>
        <translation>%1 konnte nicht erneut geladen werden:
%2

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>No backup of %1 has been kept yet: a save keeps one of the file it replaces.</source>
        <translation>Von %1 wurde noch keine Sicherung angelegt: Beim Speichern wird eine Sicherung der ersetzten Datei angelegt.</translation>
    </message>
    <message>
        <source>The backup of %1 from %2 could not be restored:
%3

Nothing was changed.</source>
        <translation>Die Sicherung von %1 vom %2 konnte nicht wiederhergestellt werden:
%3

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Add C&amp;hannels From...</source>
        <translation>Kanäle &amp;hinzufügen aus...</translation>
    </message>
    <message>
        <source>Copy channels of another database file into this one</source>
        <translation>Kanäle aus einer anderen Datenbankdatei in diese kopieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>&amp;Import Channel List...</source>
        <translation>Kanalliste &amp;importieren...</translation>
    </message>
    <message>
        <source>Take the numbers, names, PIDs and favourite lists of an edited channel export</source>
        <translation>Die Nummern, Namen, PIDs und Favoritenlisten aus einem bearbeiteten Kanalexport übernehmen</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Kanäle hinzufügen</translation>
    </message>
    <message>
        <source>The channels could not be read from %1:
%2

Nothing was changed.</source>
        <translation>Die Kanäle konnten nicht aus %1 gelesen werden:
%2

Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>Die PDF-Datei konnte nicht nach %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Kanalliste importieren</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>%1 konnte nicht gelesen werden:
%2</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was changed: %n line(s) of the sheet are wrong.

%1</source>
        <translation>
            <numerusform>Es wurde nichts geändert: %n Zeile der Tabelle ist fehlerhaft.

%1</numerusform>
            <numerusform>Es wurde nichts geändert: %n Zeilen der Tabelle sind fehlerhaft.

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridSpinBox</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; it takes %2, so %3 was entered.</source>
        <translation>„%1“ ist keine ganze Zahl; erlaubt sind %2, daher wurde %3 eingetragen.</translation>
    </message>
    <message>
        <source>%1 is below %2; it takes %3, so %2 was entered.</source>
        <translation>%1 ist kleiner als %2; erlaubt sind %3, daher wurde %2 eingetragen.</translation>
    </message>
    <message>
        <source>%1 is above %2; it takes %3, so %2 was entered.</source>
        <translation>%1 ist größer als %2; erlaubt sind %3, daher wurde %2 eingetragen.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>About ORBITA-X Editor</source>
        <translation>Über ORBITA-X Editor</translation>
    </message>
    <message>
        <source>ORBITA-X Editor, version %1

Editor for the channel database of VELOX9 satellite receivers.

Running on Qt %2 (built with Qt %3).</source>
        <translation>ORBITA-X Editor, Version %1

Editor für die Kanaldatenbank der Satellitenreceiver VELOX9.

Läuft mit Qt %2 (erstellt mit Qt %3).</translation>
    </message>
</context>
<context>
    <name>NameEditing</name>
    <message>
        <source>&quot;%1&quot; cannot be stored: names in the channel list hold Western European (Latin-1) characters only.</source>
        <translation>„%1“ kann nicht gespeichert werden: Namen in der Kanalliste enthalten nur westeuropäische Zeichen (Latin-1).</translation>
    </message>
</context>
<context>
    <name>NewChannelDialog</name>
    <message>
        <source>New Channel</source>
        <translation>Neuer Kanal</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;TV</source>
        <translation>&amp;TV</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>A TV channel has a video PID</source>
        <translation>Ein TV-Kanal hat eine Video-PID</translation>
    </message>
    <message>
        <source>A radio channel has no video PID, and an audio or AC-3 PID</source>
        <translation>Ein Radiokanal hat keine Video-PID, aber eine Audio- oder AC-3-PID</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>The channel is added at the end of its view with the next free number.</source>
        <translation>Der Kanal wird am Ende seiner Ansicht mit der nächsten freien Nummer hinzugefügt.</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal hinzufügen</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>One of the &amp;file&apos;s:</source>
        <translation>Einer aus der &amp;Datei:</translation>
    </message>
    <message>
        <source>Transponder of the file</source>
        <translation>Transponder der Datei</translation>
    </message>
    <message>
        <source>A ne&amp;w one:</source>
        <translation>Ein neu&amp;er:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellit:</translation>
    </message>
    <message>
        <source>Frequency (MHz):</source>
        <translation>Frequenz (MHz):</translation>
    </message>
    <message>
        <source>Symbol rate (kS/s):</source>
        <translation>Symbolrate (kS/s):</translation>
    </message>
    <message>
        <source>Polarisation:</source>
        <translation>Polarisation:</translation>
    </message>
    <message>
        <source>The file has no transponders yet</source>
        <translation>Die Datei hat noch keine Transponder</translation>
    </message>
    <message>
        <source>The file has no satellite for a new transponder: add one on the Satellites page first</source>
        <translation>Die Datei hat keinen Satelliten für einen neuen Transponder: Fügen Sie zuerst auf der Seite Satelliten einen hinzu</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): the channel goes on one of the file&apos;s</source>
        <translation>Die Transpondertabelle ist voll (%1 Transponder): Der Kanal kommt auf einen Transponder der Datei</translation>
    </message>
    <message>
        <source>Service and PIDs</source>
        <translation>Service und PIDs</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>kein Satellit</translation>
    </message>
    <message>
        <source>%1: %2  %3 MHz %4 %5</source>
        <translation>%1: %2  %3 MHz %4 %5</translation>
    </message>
    <message>
        <source>The file has this transponder already (number %1): the channel goes on it.</source>
        <translation>Die Datei hat diesen Transponder schon (Nummer %1): Der Kanal kommt auf ihn.</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes.</source>
        <translation>Die Kanalliste ist voll: Sie enthält %1 Kanäle, so viele wie der Receiver aufnimmt.</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): choose one of the file&apos;s.</source>
        <translation>Die Transpondertabelle ist voll (%1 Transponder): Wählen Sie einen Transponder der Datei.</translation>
    </message>
    <message>
        <source>Choose one of the file&apos;s transponders.</source>
        <translation>Wählen Sie einen der Transponder der Datei.</translation>
    </message>
    <message>
        <source>Choose the new transponder&apos;s satellite.</source>
        <translation>Wählen Sie den Satelliten des neuen Transponders.</translation>
    </message>
    <message>
        <source>The frequency is %1 to %2 MHz.</source>
        <translation>Die Frequenz liegt zwischen %1 und %2 MHz.</translation>
    </message>
    <message>
        <source>The symbol rate is %1 to %2 kS/s.</source>
        <translation>Die Symbolrate liegt zwischen %1 und %2 kS/s.</translation>
    </message>
    <message>
        <source>A TV channel needs a video PID.</source>
        <translation>Ein TV-Kanal braucht eine Video-PID.</translation>
    </message>
    <message>
        <source>A radio channel has no video PID.</source>
        <translation>Ein Radiokanal hat keine Video-PID.</translation>
    </message>
    <message>
        <source>A radio channel needs an audio or AC-3 PID.</source>
        <translation>Ein Radiokanal braucht eine Audio- oder AC-3-PID.</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters.</source>
        <translation>Ein Name hat höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>A channel has the highest number, 65535: renumber the channels first.</source>
        <translation>Ein Kanal hat die höchste Nummer, 65535: Nummerieren Sie die Kanäle zuerst neu.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore becomes the open list; Undo takes it back, and saving writes it to the file.</source>
        <translation>Sicherungen von %1, die neueste zuerst. Die wiederhergestellte wird zur geöffneten Liste; Rückgängig nimmt sie zurück, und Speichern schreibt sie in die Datei.</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>What restoring changes</source>
        <translation>Was die Wiederherstellung ändert</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Nothing: the same as the open list</source>
        <translation>Nichts: dasselbe wie die geöffnete Liste</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) back</source>
        <translation>
            <numerusform>%n Kanal zurück</numerusform>
            <numerusform>%n Kanäle zurück</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) gone</source>
        <translation>
            <numerusform>%n Kanal entfällt</numerusform>
            <numerusform>%n Kanäle entfallen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) changed</source>
        <translation>
            <numerusform>%n Kanal geändert</numerusform>
            <numerusform>%n Kanäle geändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s) differ</source>
        <translation>
            <numerusform>%n Satellit weicht ab</numerusform>
            <numerusform>%n Satelliten weichen ab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite list(s) differ</source>
        <translation>
            <numerusform>%n Favoritenliste weicht ab</numerusform>
            <numerusform>%n Favoritenlisten weichen ab</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SatChoiceDialog</name>
    <message>
        <source>no position</source>
        <translation>keine Position</translation>
    </message>
    <message>
        <source>%1  at %2  (line %3, transponders: %4)</source>
        <translation>%1  bei %2  (Zeile %3, Transponder: %4)</translation>
    </message>
    <message>
        <source>No sat of %1 stands alone at the position of %2.
Import the transponders of this sat:</source>
        <translation>Kein Satellit von %1 steht allein auf der Position von %2.
Die Transponder dieses Satelliten importieren:</translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message>
        <source>&quot;%1&quot; is not a number of degrees.

Type the orbital position as a number such as 19.2 (with &quot;.&quot; or &quot;,&quot; before the tenths) and choose E or W beside it. The satellite is unchanged.</source>
        <translation>„%1“ ist keine Gradzahl.

Geben Sie die Orbitposition als Zahl wie 19.2 ein (mit „.“ oder „,“ vor den Zehnteln) und wählen Sie daneben E oder W. Der Satellit bleibt unverändert.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; degrees is beyond the largest orbital position, 180.0 east or west.

The satellite is unchanged.</source>
        <translation>„%1“ Grad liegt jenseits der größten Orbitposition, 180.0 Ost oder West.

Der Satellit bleibt unverändert.</translation>
    </message>
    <message>
        <source>the channel list already holds %1 satellites, as many as the receiver keeps</source>
        <translation>die Kanalliste enthält schon %1 Satelliten, so viele wie der Receiver speichert</translation>
    </message>
    <message>
        <source>the channel list has no free satellite number left</source>
        <translation>die Kanalliste hat keine freie Satellitennummer mehr</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: %2. Rename a satellite you do not use instead.</source>
        <translation>„%1“ kann nicht hinzugefügt werden: %2. Benennen Sie stattdessen einen nicht genutzten Satelliten um.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation>
            <numerusform>„%1“ kann nicht gelöscht werden: %n Kanal nutzt ihn.

Löschen Sie zuerst diesen Kanal.</numerusform>
            <numerusform>„%1“ kann nicht gelöscht werden: %n Kanäle nutzen ihn.

Löschen Sie zuerst diese Kanäle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation>
            <numerusform>„%1“ kann nicht gelöscht werden: %n Transponder der Kanalliste verweist auf ihn.</numerusform>
            <numerusform>„%1“ kann nicht gelöscht werden: %n Transponder der Kanalliste verweisen auf ihn.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message>
        <source>  Select Satellite</source>
        <translation>  Satellit wählen</translation>
    </message>
    <message>
        <source>Choose Satellites ...</source>
        <translation>Satelliten wählen ...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>  Edit Satellite</source>
        <translation>  Satellit bearbeiten</translation>
    </message>
    <message>
        <source>Satellite &amp;Name :</source>
        <translation>Satelliten&amp;name:</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Add  Satellite</source>
        <translation>Satellit hin&amp;zufügen</translation>
    </message>
    <message>
        <source>&amp;Degree :</source>
        <translation>&amp;Grad:</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>Änd&amp;ern</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Transponder importieren...</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, modulation and FEC, edited in place</source>
        <translation>Die Transponderliste des gewählten Satelliten: Frequenz, Symbolrate, Polarisation, System, Modulation und FEC, direkt bearbeitet</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Choose, name, place, add or delete a satellite</source>
        <translation>Einen Satelliten wählen, benennen, positionieren, hinzufügen oder löschen</translation>
    </message>
    <message>
        <source>The satellite whose name, position and transponders are shown</source>
        <translation>Der Satellit, dessen Name, Position und Transponder gezeigt werden</translation>
    </message>
    <message>
        <source>Delete satellite</source>
        <translation>Satellit löschen</translation>
    </message>
    <message>
        <source>Deletes the chosen satellite with its transponders</source>
        <translation>Löscht den gewählten Satelliten mit seinen Transpondern</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>The name to rename the chosen satellite to, or to add a satellite by</source>
        <translation>Der neue Name des gewählten Satelliten oder der Name eines hinzuzufügenden Satelliten</translation>
    </message>
    <message>
        <source>Rename satellite</source>
        <translation>Satellit umbenennen</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the name typed</source>
        <translation>Gibt dem gewählten Satelliten den eingegebenen Namen</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Adds a satellite by the name and position typed</source>
        <translation>Fügt einen Satelliten mit dem eingegebenen Namen und der Position hinzu</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>The satellite&apos;s orbital position in degrees, 0.0 to 180.0</source>
        <translation>Die Orbitposition des Satelliten in Grad, 0.0 bis 180.0</translation>
    </message>
    <message>
        <source>East or west</source>
        <translation>Ost oder West</translation>
    </message>
    <message>
        <source>Whether the position is east or west</source>
        <translation>Ob die Position östlich oder westlich ist</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>Position ändern</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the position typed</source>
        <translation>Gibt dem gewählten Satelliten die eingegebene Position</translation>
    </message>
    <message>
        <source>Deletes the selected satellite with its transponder list.</source>
        <translation>Löscht den gewählten Satelliten mit seiner Transponderliste.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Öffnen Sie zuerst eine Kanalliste.</translation>
    </message>
    <message>
        <source>There is no satellite to delete.</source>
        <translation>Es gibt keinen Satelliten zum Löschen.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation>
            <numerusform>%n Transponder aus %1 importiert</numerusform>
            <numerusform>%n Transponder aus %1 importiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Add  Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satellit löschen</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Check before saving</source>
        <translation>Prüfung vor dem Speichern</translation>
    </message>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation>
            <numerusform>Die Prüfung hat %n Punkt gefunden, den Sie ansehen sollten, bevor die Datei auf den Receiver geht:</numerusform>
            <numerusform>Die Prüfung hat %n Punkte gefunden, die Sie ansehen sollten, bevor die Datei auf den Receiver geht:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway, or go back and mend them first?</source>
        <translation>Trotzdem speichern, oder zurückgehen und sie zuerst beheben?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Trotzdem speichern</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
</context>
<context>
    <name>ScanImportDialog</name>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <source>From %1 into %2</source>
        <translation>Aus %1 nach %2</translation>
    </message>
    <message>
        <source>To add</source>
        <translation>Hinzuzufügen</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>Bereits vorhanden</translation>
    </message>
    <message>
        <source>Cannot hold</source>
        <translation>Nicht speicherbar</translation>
    </message>
    <message>
        <source>Did not fit: %1 (a list holds at most %2 entries)</source>
        <translation>Kein Platz mehr: %1 (eine Liste fasst höchstens %2 Einträge)</translation>
    </message>
    <message>
        <source>Did not fit</source>
        <translation>Kein Platz mehr</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>The language applies at the next start of the editor.</source>
        <translation>Die Sprache gilt ab dem nächsten Start des Editors.</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of every file a save replaces</source>
        <translation>Von jeder Datei, die beim Speichern ersetzt wird, eine &amp;Kopie behalten</translation>
    </message>
    <message>
        <source>The copies are kept in the backups folder and listed by &quot;Restore Backup...&quot;</source>
        <translation>Die Kopien liegen im Sicherungsordner und werden unter „Sicherung wiederherstellen...“ aufgeführt</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Sicherungen:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Channels in the view the Channels page shows</source>
        <translation>Kanäle der Ansicht, die die Seite „Kanäle“ zeigt</translation>
    </message>
    <message>
        <source>Version of the open database file</source>
        <translation>Version der geöffneten Datenbankdatei</translation>
    </message>
    <message>
        <source>Transponders of the satellite chosen on the Satellite Transponders page</source>
        <translation>Transponder des auf der Seite „Satelliten-Transponder“ gewählten Satelliten</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation>
            <numerusform>%n Kanal in der Ansicht</numerusform>
            <numerusform>%n Kanäle in der Ansicht</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1 file, saved as version %2</source>
        <translation>Datei der Version %1, gespeichert als Version %2</translation>
    </message>
    <message>
        <source>Version %1 file</source>
        <translation>Datei der Version %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation>
            <numerusform>%1: %n Transponder</numerusform>
            <numerusform>%1: %n Transponder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Edit Channel</source>
        <translation>Kanal bearbeiten</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Kanal umbenennen</translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation>Frequenz bearbeiten</translation>
    </message>
    <message>
        <source>Edit Symbol Rate</source>
        <translation>Symbolrate bearbeiten</translation>
    </message>
    <message>
        <source>Edit Polarisation</source>
        <translation>Polarisation bearbeiten</translation>
    </message>
    <message>
        <source>Edit CA</source>
        <translation>CA bearbeiten</translation>
    </message>
    <message>
        <source>Edit Video PID</source>
        <translation>Video-PID bearbeiten</translation>
    </message>
    <message>
        <source>Edit Audio PID</source>
        <translation>Audio-PID bearbeiten</translation>
    </message>
    <message>
        <source>Edit AC-3 PID</source>
        <translation>AC-3-PID bearbeiten</translation>
    </message>
    <message>
        <source>Edit TTX PID</source>
        <translation>TTX-PID bearbeiten</translation>
    </message>
    <message>
        <source>Edit PCR PID</source>
        <translation>PCR-PID bearbeiten</translation>
    </message>
    <message>
        <source>Edit PMT PID</source>
        <translation>PMT-PID bearbeiten</translation>
    </message>
    <message>
        <source>Edit Service ID</source>
        <translation>Service-ID bearbeiten</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>Add %1 Channels to Favorite</source>
        <translation>%1 Kanäle zum Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1 Channels from Favorite</source>
        <translation>%1 Kanäle aus dem Favoriten entfernen</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satellit löschen</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Zum Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>Aus dem Favoriten entfernen</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanal verschieben</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanal löschen</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Kanäle löschen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satellit hinzufügen</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Satellit umbenennen</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Position ändern</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Liste hinzufügen</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Liste umbenennen</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>Standard bearbeiten</translation>
    </message>
    <message>
        <source>Edit Modulation</source>
        <translation>Modulation bearbeiten</translation>
    </message>
    <message>
        <source>Edit FEC</source>
        <translation>FEC bearbeiten</translation>
    </message>
    <message>
        <source>Edit Pilot</source>
        <translation>Pilot bearbeiten</translation>
    </message>
</context>
<context>
    <name>StringGrid</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>&amp;Channels</source>
        <translation>&amp;Kanäle</translation>
    </message>
    <message>
        <source>&amp;Satellite Transponders</source>
        <translation>&amp;Satelliten-Transponder</translation>
    </message>
    <message>
        <source>DiSEqC 1.1</source>
        <translation>DiSEqC 1.1</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige Seite</translation>
    </message>
</context>
<context>
    <name>TMoveToForm</name>
    <message>
        <source>Move to</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Kanal-Nr.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number. Type the row to move the channel to, for example 12.</source>
        <translation>„%1“ ist keine Kanalnummer. Geben Sie die Zeile ein, in die der Kanal verschoben wird, zum Beispiel 12.</translation>
    </message>
</context>
<context>
    <name>TransponderColumns</name>
    <message>
        <source>TP#</source>
        <translation>TP-Nr.</translation>
    </message>
    <message>
        <source>The entry&apos;s place in the satellite&apos;s transponder list</source>
        <translation>Die Stelle des Eintrags in der Transponderliste des Satelliten</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz</source>
        <translation>Die Frequenz des Transponders in MHz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s</source>
        <translation>Die Symbolrate des Transponders in kS/s</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Polarisation: H horizontal, V vertical</source>
        <translation>Polarisation: H horizontal, V vertikal</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>DVB-S or DVB-S2</source>
        <translation>DVB-S oder DVB-S2</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>QPSK, or 8PSK with DVB-S2</source>
        <translation>QPSK, oder 8PSK bei DVB-S2</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The code rate of the forward error correction; the choices depend on standard and modulation</source>
        <translation>Die Coderate der Vorwärtsfehlerkorrektur; die Auswahl hängt von Standard und Modulation ab</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Whether the DVB-S2 signal carries pilot symbols</source>
        <translation>Ob das DVB-S2-Signal Pilotsymbole enthält</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 bis %3</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>Import Transponders</source>
        <translation>Transponder importieren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has lines that are no part of a tuning file:</source>
        <translation>„%1“ hat Zeilen, die nicht zu einer Tuning-Datei gehören:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Cannot read the tuning file &quot;%1&quot;: %2.
Nothing was imported.</source>
        <translation>Die Tuning-Datei „%1“ kann nicht gelesen werden: %2.
Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>No transponders can be imported into %1: %2.</source>
        <translation>In %1 können keine Transponder importiert werden: %2.</translation>
    </message>
    <message>
        <source>%1, sat &quot;%2&quot;</source>
        <translation>%1, Satellit „%2“</translation>
    </message>
    <message>
        <source>The sat &quot;%1&quot; of &quot;%2&quot; has values this import does not know:</source>
        <translation>Der Satellit „%1“ von „%2“ hat Werte, die dieser Import nicht kennt:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as satellites.xml:</source>
        <translation>„%1“ lässt sich nicht als satellites.xml lesen:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sat.
Nothing was imported.</source>
        <translation>„%1“ enthält keinen Satelliten.
Es wurde nichts importiert.</translation>
    </message>
</context>
</TS>

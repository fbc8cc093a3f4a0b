<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddChannelCommand</name>
    <message>
        <source>New Channel</source>
        <translation>Новый канал</translation>
    </message>
</context>
<context>
    <name>AddChannelsCommand</name>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
</context>
<context>
    <name>AddChannelsDialog</name>
    <message>
        <source>4000 channels</source>
        <translation>4000 каналов</translation>
    </message>
    <message>
        <source>600 transponders</source>
        <translation>600 транспондеров</translation>
    </message>
    <message>
        <source>256 satellites</source>
        <translation>256 спутников</translation>
    </message>
    <message>
        <source>no number left</source>
        <translation>не осталось номера</translation>
    </message>
    <message>
        <source>no transponder in its file</source>
        <translation>в его файле нет транспондера</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
    <message>
        <source>Tick the channels of &lt;b&gt;%1&lt;/b&gt; to add at the end of their views, with the next free numbers. Their transponders and satellites come along unless the open list has them.</source>
        <translation>Отметьте каналы из &lt;b&gt;%1&lt;/b&gt;, которые нужно добавить в конец их видов со следующими свободными номерами. Их транспондеры и спутники добавляются вместе с ними, если их нет в открытом списке.</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Find a name, service id or PID</source>
        <translation>Поиск по названию, Service ID или PID</translation>
    </message>
    <message>
        <source>Tick Shown</source>
        <translation>Отметить показанные</translation>
    </message>
    <message>
        <source>Tick the selected channels, or every channel shown when none is selected</source>
        <translation>Отметить выделенные каналы или все показанные, если ничего не выделено</translation>
    </message>
    <message>
        <source>Clear Shown</source>
        <translation>Снять отметки с показанных</translation>
    </message>
    <message>
        <source>Favourite memberships too, into lists of the same name</source>
        <translation>И членство в избранном — в списки с тем же названием</translation>
    </message>
    <message>
        <source>Channels to add:</source>
        <translation>Будет добавлено каналов:</translation>
    </message>
    <message>
        <source>Already present:</source>
        <translation>Уже есть:</translation>
    </message>
    <message>
        <source>Cannot add:</source>
        <translation>Нельзя добавить:</translation>
    </message>
    <message>
        <source>Transponders to add:</source>
        <translation>Будет добавлено транспондеров:</translation>
    </message>
    <message>
        <source>Satellites to add:</source>
        <translation>Будет добавлено спутников:</translation>
    </message>
    <message>
        <source>Favourite lists to make:</source>
        <translation>Будет создано списков избранного:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n membership(s) find no room)</source>
        <translation>
            <numerusform>%1 (для %n членства нет места)</numerusform>
            <numerusform>%1 (для %n членств нет места)</numerusform>
            <numerusform>%1 (для %n членств нет места)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ApplyOrderDialog</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>The reference has no favourite lists.</source>
        <translation>В образце нет списков избранного.</translation>
    </message>
    <message>
        <source>No list of the reference has partners for all its members.</source>
        <translation>Ни у одного списка образца нет пар для всех его каналов.</translation>
    </message>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation>
            <numerusform>Перенесён список %1; он заменяет открытый список с тем же номером или добавляется после последнего.</numerusform>
            <numerusform>Перенесены списки %1; каждый заменяет открытый список с тем же номером или добавляется после последнего.</numerusform>
            <numerusform>Перенесены списки %1; каждый заменяет открытый список с тем же номером или добавляется после последнего.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation>
            <numerusform>
Пропущен список %1: у одного из каналов нет пары здесь.</numerusform>
            <numerusform>
Пропущены списки %1: у одного из каналов нет пары здесь.</numerusform>
            <numerusform>
Пропущены списки %1: у одного из каналов нет пары здесь.</numerusform>
        </translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Применить порядок</translation>
    </message>
    <message>
        <source>The channels take the order they have in &lt;b&gt;%1&lt;/b&gt; (%2); the open list has %3. Each view keeps the numbers it holds.</source>
        <translation>Каналы получат порядок, который у них в &lt;b&gt;%1&lt;/b&gt; (%2); в открытом списке %3. Каждый вид сохраняет свои номера.</translation>
    </message>
    <message>
        <source>Matched, take the reference&apos;s order:</source>
        <translation>Найдены, получат порядок образца:</translation>
    </message>
    <message>
        <source>New, follow in their current order:</source>
        <translation>Новые, следуют в текущем порядке:</translation>
    </message>
    <message>
        <source>Gone, only in the reference:</source>
        <translation>Исчезли, есть только в образце:</translation>
    </message>
    <message>
        <source>Take over the favourite lists whose members all match</source>
        <translation>Перенести списки избранного, все каналы которых найдены</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>ChannelAdding</name>
    <message>
        <source>&amp;New Channel...</source>
        <translation>Новый &amp;канал...</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes. Delete a channel to add another.</source>
        <translation>Список каналов заполнен: в нём %1 каналов — столько, сколько вмещает ресивер. Удалите канал, чтобы добавить другой.</translation>
    </message>
    <message>
        <source>The file has neither a transponder nor a satellite for a channel: add a satellite on the Satellites page first.</source>
        <translation>В файле нет ни транспондера, ни спутника для канала: сначала добавьте спутник на странице «Спутники».</translation>
    </message>
    <message>
        <source>Adds a channel with its service id and PIDs at the end of its view</source>
        <translation>Добавляет канал с его Service ID и PID в конец его вида</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Новый канал</translation>
    </message>
</context>
<context>
    <name>ChannelCellEdit</name>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a whole number from %3 to %4; the channel is unchanged.</source>
        <translation>«%1» — не число. %2 принимает целое число от %3 до %4; канал не изменён.</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>Ch</source>
        <translation>Кан.</translation>
    </message>
    <message>
        <source>The channel&apos;s place in this view; TV and radio channels are listed by channel number</source>
        <translation>Место канала в этом виде; ТВ- и радиоканалы идут по номеру канала</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Ticked when the channel is in the favourite list chosen on the left</source>
        <translation>Отмечено, если канал входит в список избранного, выбранный слева</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>The channel&apos;s name as the receiver shows it, at most %1 characters</source>
        <translation>Название канала, как его показывает ресивер, не более %1 символов</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>ТП</translation>
    </message>
    <message>
        <source>The number of the transponder that carries the channel</source>
        <translation>Номер транспондера, по которому передаётся канал</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz, %1, shared by every channel on it</source>
        <translation>Частота транспондера в МГц, %1, общая для всех его каналов</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Символьная скорость</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s, %1</source>
        <translation>Символьная скорость транспондера в кСимв/с, %1</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Поляризация</translation>
    </message>
    <message>
        <source>The transponder&apos;s polarisation: H horizontal, V vertical</source>
        <translation>Поляризация транспондера: H — горизонтальная, V — вертикальная</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>The channel&apos;s conditional-access value</source>
        <translation>Значение условного доступа (CA) канала</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>Packet id of the video stream; a channel with one is a TV channel</source>
        <translation>PID видеопотока; канал с ним — телевизионный</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Packet id of the audio stream</source>
        <translation>PID аудиопотока</translation>
    </message>
    <message>
        <source>AC-3 PID</source>
        <translation>AC-3 PID</translation>
    </message>
    <message>
        <source>Packet id of the AC-3 (Dolby Digital) audio stream</source>
        <translation>PID аудиопотока AC-3 (Dolby Digital)</translation>
    </message>
    <message>
        <source>TTX PID</source>
        <translation>TTX PID</translation>
    </message>
    <message>
        <source>Packet id of the teletext stream</source>
        <translation>PID потока телетекста</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Packet id of the programme clock reference</source>
        <translation>PID опорного времени программы (PCR)</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT PID</translation>
    </message>
    <message>
        <source>Packet id of the programme map table</source>
        <translation>PID таблицы программ (PMT)</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service ID</translation>
    </message>
    <message>
        <source>The channel&apos;s service id in its transport stream</source>
        <translation>Service ID канала в его транспортном потоке</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Поиск каналов</translation>
    </message>
    <message>
        <source>Name, service id or PID of the channels to show</source>
        <translation>Название, Service ID или PID искомых каналов</translation>
    </message>
    <message>
        <source>Channels found</source>
        <translation>Найденные каналы</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Закрыть панель поиска</translation>
    </message>
    <message>
        <source>Name, service id or PID</source>
        <translation>Название, Service ID или PID</translation>
    </message>
    <message>
        <source>Shows the channels whose name holds this text (in either case), or whose service id or a PID is this number. Esc closes the bar.</source>
        <translation>Показывает каналы, название которых содержит этот текст (без учёта регистра) или Service ID либо PID которых равен этому числу. Esc закрывает панель.</translation>
    </message>
    <message>
        <source>Close the find bar and show every channel (Esc)</source>
        <translation>Закрыть панель поиска и показать все каналы (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>D&amp;uplicates</source>
        <translation>&amp;Дубликаты</translation>
    </message>
    <message>
        <source>Shows only the channels that have a twin: the same service id on the same transponder (frequency within 2 MHz, the same polarisation and satellite position), twins next to each other</source>
        <translation>Показывает только каналы, у которых есть двойник: тот же Service ID на том же транспондере (частота в пределах 2 МГц, та же поляризация и позиция спутника); двойники стоят рядом</translation>
    </message>
    <message>
        <source>Show duplicates only</source>
        <translation>Показывать только дубликаты</translation>
    </message>
</context>
<context>
    <name>ChannelPrint</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>МГц</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Пол.</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>SR</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Favourite list %1</source>
        <translation>Список избранного %1</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Радиоканалы</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>No channels in this view.</source>
        <translation>В этом виде нет каналов.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>  Channel Type</source>
        <translation>  Тип каналов</translation>
    </message>
    <message>
        <source>&amp;TV</source>
        <translation>Т&amp;В</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Радио</translation>
    </message>
    <message>
        <source>Fav&amp;orite</source>
        <translation>Из&amp;бранное</translation>
    </message>
    <message>
        <source>  Favorites</source>
        <translation>  Избранное</translation>
    </message>
    <message>
        <source>Choose Satellites</source>
        <translation>Выберите спутники</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Переместить канал</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>The channels of the chosen view with their transponder&apos;s tuning data: edit a cell in place, tick a favourite list, drag rows to reorder</source>
        <translation>Каналы выбранного вида с параметрами их транспондера: правьте ячейку на месте, отмечайте список избранного, перетаскивайте строки для изменения порядка</translation>
    </message>
    <message>
        <source>Channel view</source>
        <translation>Вид каналов</translation>
    </message>
    <message>
        <source>Which channels the grid shows</source>
        <translation>Какие каналы показывает таблица</translation>
    </message>
    <message>
        <source>Shows the TV channels</source>
        <translation>Показывает ТВ-каналы</translation>
    </message>
    <message>
        <source>Shows the radio channels</source>
        <translation>Показывает радиоканалы</translation>
    </message>
    <message>
        <source>Shows the channels of the favourite list chosen below</source>
        <translation>Показывает каналы списка избранного, выбранного ниже</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Список избранного</translation>
    </message>
    <message>
        <source>The list whose channels the grid ticks and the favourite view shows</source>
        <translation>Список, каналы которого отмечаются в таблице и показываются в виде «Избранное»</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 channels, as many as a list can. Remove one from it before you add another.</source>
        <translation>В «%1» уже %2 каналов — столько, сколько вмещает список. Удалите из него один, прежде чем добавить другой.</translation>
    </message>
    <message>
        <source>&amp;Find Channels...</source>
        <translation>&amp;Найти каналы...</translation>
    </message>
    <message>
        <source>Renumber in This Order</source>
        <translation>Пронумеровать в этом порядке</translation>
    </message>
    <message>
        <source>Gives the channels shown the numbers they hold between them, in the order shown</source>
        <translation>Даёт показанным каналам их же номера в показанном порядке</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Переместить каналы</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is full at %2 channels: %3 of the %4 channels were added, %5 were not.</source>
        <translation>Список «%1» заполнен (%2 каналов): добавлено каналов: %3 из %4, не добавлено: %5.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while the view is sorted by a column: &quot;Renumber in This Order&quot; gives the channels the order shown, and clicking the sorted title until its arrow goes shows the view&apos;s order.</source>
        <translation>Строки нельзя перетаскивать, пока вид отсортирован по столбцу: «Пронумеровать в этом порядке» даёт каналам показанный порядок, а щелчки по заголовку сортировки, пока не исчезнет стрелка, возвращают порядок вида.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while only the duplicates are shown: click &quot;Duplicates&quot; again to see the view&apos;s order.</source>
        <translation>Строки нельзя перетаскивать, пока показаны только дубликаты: нажмите «Дубликаты» ещё раз, чтобы увидеть порядок вида.</translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Import Channel List</source>
        <translation>Импорт списка каналов</translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message>
        <source>No. %1 &quot;%2&quot;</source>
        <translation>№ %1 «%2»</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <translation>%1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Импорт списка каналов</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n строка</numerusform>
            <numerusform>%n строки</numerusform>
            <numerusform>%n строк</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2): %3 renumbered, %4 renamed, %5 with new PIDs, %6 with new favourite lists.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2): перенумеровано — %3, переименовано — %4, с новыми PID — %5, с новыми списками избранного — %6.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>name</source>
        <translation>название</translation>
    </message>
    <message>
        <source>number</source>
        <translation>номер</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>видео PID</translation>
    </message>
    <message>
        <source>audio PID</source>
        <translation>аудио PID</translation>
    </message>
    <message>
        <source>AC3 PID</source>
        <translation>AC3 PID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>teletext PID</source>
        <translation>PID телетекста</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT PID</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 added</source>
        <translation>Список избранного %1 «%2»: добавлено %3</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 taken away</source>
        <translation>Список избранного %1 «%2»: убрано %3</translation>
    </message>
    <message>
        <source>The sheet changes nothing.</source>
        <translation>Таблица ничего не меняет.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Binary File(*.bin *.BIN);;All files (*)</source>
        <translation>Двоичный файл (*.bin *.BIN);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved.
Save them?</source>
        <translation>В списке каналов есть несохранённые изменения.
Сохранить их?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here.

Overwrite it with this channel list and lose those changes, or save this channel list under another name?</source>
        <translation>Файл %1 изменён другой программой с момента открытия или сохранения здесь.

Перезаписать его этим списком каналов и потерять те изменения или сохранить этот список каналов под другим именем?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Перезаписать</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>CSV File(*.csv);;All files (*)</source>
        <translation>Файл CSV (*.csv);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>DVB-S tuning files (*)</source>
        <translation>Файлы настройки DVB-S (*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Применить порядок из</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All files (*)</source>
        <translation>Файл PDF (*.pdf);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Импорт списка каналов</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>Файлы CSV (*.csv *.CSV);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Add Channels From</source>
        <translation>Добавить каналы из</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>Нас&amp;тройки...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>&amp;Переместить в</translation>
    </message>
</context>
<context>
    <name>FavListColumns</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>The list&apos;s number</source>
        <translation>Номер списка</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Название списка</translation>
    </message>
    <message>
        <source>The list&apos;s name, at most %1 characters</source>
        <translation>Название списка, не более %1 символов</translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favourite lists</source>
        <translation>Списки избранного</translation>
    </message>
    <message>
        <source>The favourite lists by number and name; edit a name in place</source>
        <translation>Списки избранного по номеру и названию; правьте название на месте</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Добавить список</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Удалить список</translation>
    </message>
    <message>
        <source>Adds a favourite list named &quot;Favorite N&quot;.</source>
        <translation>Добавляет список избранного с названием «Favorite N».</translation>
    </message>
    <message>
        <source>A channel list holds at most %1 favourite lists.</source>
        <translation>В списке каналов может быть не более %1 списков избранного.</translation>
    </message>
    <message>
        <source>Open a channel list first: its file keeps the favourite lists.</source>
        <translation>Сначала откройте список каналов: списки избранного хранятся в его файле.</translation>
    </message>
    <message>
        <source>Deletes the chosen list; its channels stay.</source>
        <translation>Удаляет выбранный список; его каналы остаются.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Сначала откройте список каналов.</translation>
    </message>
    <message>
        <source>There is no favourite list to delete.</source>
        <translation>Нет списка избранного для удаления.</translation>
    </message>
    <message>
        <source>Click the list to delete first.</source>
        <translation>Сначала выберите щелчком список для удаления.</translation>
    </message>
    <message>
        <source>Delete favourite list %1, &quot;%2&quot;?</source>
        <translation>Удалить список избранного %1, «%2»?</translation>
    </message>
    <message>
        <source>

Its %1 stay in the channel list.</source>
        <translation>

Список каналов сохранит его %1.</translation>
    </message>
    <message>
        <source>
The lists after it move up one number.</source>
        <translation>
Следующие за ним списки сдвигаются на один номер вверх.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Сохранить &amp;как</translation>
    </message>
    <message>
        <source>&amp;Apply Order From...</source>
        <translation>Применить &amp;порядок из...</translation>
    </message>
    <message>
        <source>Give the channels the order they have in another database file</source>
        <translation>Дать каналам порядок, который у них в другом файле базы данных</translation>
    </message>
    <message>
        <source>Export &amp;Channels...</source>
        <translation>&amp;Экспорт каналов...</translation>
    </message>
    <message>
        <source>Export &amp;Transponders...</source>
        <translation>Экспорт &amp;транспондеров...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>%1

This file no longer exists, so it was taken off the list of recent files.</source>
        <translation>%1

Этот файл больше не существует, поэтому он удалён из списка недавних файлов.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Incorrect File

%1:
%2</source>
        <translation>Неверный файл

%1:
%2</translation>
    </message>
    <message>
        <source>%1 is a version-1 file: choose where to save the list in the newer layout</source>
        <translation>%1 — файл версии 1: выберите, куда сохранить список в новом формате</translation>
    </message>
    <message>
        <source>The channel list could not be saved to %1:
%2

The file on disk is unchanged.</source>
        <translation>Не удалось сохранить список каналов в %1:
%2

Файл на диске не изменён.</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Применить порядок</translation>
    </message>
    <message>
        <source>The order could not be taken from %1:
%2

Nothing was changed.</source>
        <translation>Не удалось взять порядок из %1:
%2

Ничего не изменено.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Экспорт каналов</translation>
    </message>
    <message>
        <source>Export Transponders</source>
        <translation>Экспорт транспондеров</translation>
    </message>
    <message>
        <source>The export could not be written to %1:
%2</source>
        <translation>Не удалось записать экспорт в %1:
%2</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Верн&amp;уться к сохранённому</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and load the file again from disk</source>
        <translation>Отменить несохранённые изменения и заново загрузить файл с диска</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Восстановить из ре&amp;зервной копии...</translation>
    </message>
    <message>
        <source>Choose a copy that an earlier save replaced and make it the open list, in one step to undo</source>
        <translation>Выбрать копию, которую заменило одно из прошлых сохранений, и сделать её открытым списком — одним шагом отмены</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>Not a channel list: %1</source>
        <translation>Не список каналов: %1</translation>
    </message>
    <message>
        <source>The channel list was not saved to %1: a backup of the file it replaces could not be kept (%2).

The file on disk is unchanged. Backups can be turned off under Edit, Settings.</source>
        <translation>Список каналов не сохранён в %1: не удалось сохранить резервную копию заменяемого файла (%2).

Файл на диске не изменён. Резервные копии можно отключить в меню «Правка», «Настройки».</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Вернуться к сохранённому</translation>
    </message>
    <message>
        <source>Discard every unsaved change and load %1 again from disk?</source>
        <translation>Отменить все несохранённые изменения и заново загрузить %1 с диска?</translation>
    </message>
    <message>
        <source>%1 could not be loaded again:
%2

Nothing was changed.</source>
        <translation>Не удалось заново загрузить %1:
%2

Ничего не изменено.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Восстановить из резервной копии</translation>
    </message>
    <message>
        <source>No backup of %1 has been kept yet: a save keeps one of the file it replaces.</source>
        <translation>Резервных копий %1 пока нет: при сохранении сохраняется копия заменяемого файла.</translation>
    </message>
    <message>
        <source>The backup of %1 from %2 could not be restored:
%3

Nothing was changed.</source>
        <translation>Не удалось восстановить резервную копию %1 от %2:
%3

Ничего не изменено.</translation>
    </message>
    <message>
        <source>Add C&amp;hannels From...</source>
        <translation>&amp;Добавить каналы из...</translation>
    </message>
    <message>
        <source>Copy channels of another database file into this one</source>
        <translation>Скопировать каналы из другого файла базы данных в этот</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Пе&amp;чать...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Экспо&amp;рт в PDF...</translation>
    </message>
    <message>
        <source>&amp;Import Channel List...</source>
        <translation>&amp;Импорт списка каналов...</translation>
    </message>
    <message>
        <source>Take the numbers, names, PIDs and favourite lists of an edited channel export</source>
        <translation>Взять номера, названия, PID и списки избранного из отредактированного экспорта каналов</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Добавить каналы</translation>
    </message>
    <message>
        <source>The channels could not be read from %1:
%2

Nothing was changed.</source>
        <translation>Не удалось прочитать каналы из %1:
%2

Ничего не изменено.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>Не удалось записать PDF в %1:
%2</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Импорт списка каналов</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>Не удалось прочитать %1:
%2</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was changed: %n line(s) of the sheet are wrong.

%1</source>
        <translation>
            <numerusform>Ничего не изменено: в таблице %n неверная строка.

%1</numerusform>
            <numerusform>Ничего не изменено: в таблице %n неверные строки.

%1</numerusform>
            <numerusform>Ничего не изменено: в таблице %n неверных строк.

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridSpinBox</name>
    <message>
        <source>%1 to %2</source>
        <translation>от %1 до %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; it takes %2, so %3 was entered.</source>
        <translation>«%1» — не целое число; допустимо %2, поэтому введено %3.</translation>
    </message>
    <message>
        <source>%1 is below %2; it takes %3, so %2 was entered.</source>
        <translation>%1 меньше %2; допустимо %3, поэтому введено %2.</translation>
    </message>
    <message>
        <source>%1 is above %2; it takes %3, so %2 was entered.</source>
        <translation>%1 больше %2; допустимо %3, поэтому введено %2.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Руководство пользователя</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>О &amp;Qt</translation>
    </message>
    <message>
        <source>About ORBITA-X Editor</source>
        <translation>О программе ORBITA-X Editor</translation>
    </message>
    <message>
        <source>ORBITA-X Editor, version %1

Editor for the channel database of VELOX9 satellite receivers.

Running on Qt %2 (built with Qt %3).</source>
        <translation>ORBITA-X Editor, версия %1

Редактор базы каналов спутниковых ресиверов VELOX9.

Работает на Qt %2 (собран с Qt %3).</translation>
    </message>
</context>
<context>
    <name>NameEditing</name>
    <message>
        <source>&quot;%1&quot; cannot be stored: names in the channel list hold Western European (Latin-1) characters only.</source>
        <translation>«%1» нельзя сохранить: названия в списке каналов могут содержать только западноевропейские символы (Latin-1).</translation>
    </message>
</context>
<context>
    <name>NewChannelDialog</name>
    <message>
        <source>New Channel</source>
        <translation>Новый канал</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message>
        <source>&amp;TV</source>
        <translation>Т&amp;В</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Радио</translation>
    </message>
    <message>
        <source>A TV channel has a video PID</source>
        <translation>У ТВ-канала есть видео PID</translation>
    </message>
    <message>
        <source>A radio channel has no video PID, and an audio or AC-3 PID</source>
        <translation>У радиоканала нет видео PID, но есть аудио PID или AC-3 PID</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>The channel is added at the end of its view with the next free number.</source>
        <translation>Канал добавляется в конец своего вида со следующим свободным номером.</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>One of the &amp;file&apos;s:</source>
        <translation>&amp;Имеющийся в файле:</translation>
    </message>
    <message>
        <source>Transponder of the file</source>
        <translation>Транспондер из файла</translation>
    </message>
    <message>
        <source>A ne&amp;w one:</source>
        <translation>Н&amp;овый:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Спутник:</translation>
    </message>
    <message>
        <source>Frequency (MHz):</source>
        <translation>Частота (МГц):</translation>
    </message>
    <message>
        <source>Symbol rate (kS/s):</source>
        <translation>Символьная скорость (кСимв/с):</translation>
    </message>
    <message>
        <source>Polarisation:</source>
        <translation>Поляризация:</translation>
    </message>
    <message>
        <source>The file has no transponders yet</source>
        <translation>В файле пока нет транспондеров</translation>
    </message>
    <message>
        <source>The file has no satellite for a new transponder: add one on the Satellites page first</source>
        <translation>В файле нет спутника для нового транспондера: сначала добавьте его на странице «Спутники»</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): the channel goes on one of the file&apos;s</source>
        <translation>Таблица транспондеров заполнена (%1 транспондеров): канал будет на одном из транспондеров файла</translation>
    </message>
    <message>
        <source>Service and PIDs</source>
        <translation>Сервис и PID</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>нет спутника</translation>
    </message>
    <message>
        <source>%1: %2  %3 MHz %4 %5</source>
        <translation>%1: %2  %3 МГц %4 %5</translation>
    </message>
    <message>
        <source>The file has this transponder already (number %1): the channel goes on it.</source>
        <translation>В файле уже есть этот транспондер (номер %1): канал будет на нём.</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes.</source>
        <translation>Список каналов заполнен: в нём %1 каналов — столько, сколько вмещает ресивер.</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): choose one of the file&apos;s.</source>
        <translation>Таблица транспондеров заполнена (%1 транспондеров): выберите один из транспондеров файла.</translation>
    </message>
    <message>
        <source>Choose one of the file&apos;s transponders.</source>
        <translation>Выберите один из транспондеров файла.</translation>
    </message>
    <message>
        <source>Choose the new transponder&apos;s satellite.</source>
        <translation>Выберите спутник нового транспондера.</translation>
    </message>
    <message>
        <source>The frequency is %1 to %2 MHz.</source>
        <translation>Частота — от %1 до %2 МГц.</translation>
    </message>
    <message>
        <source>The symbol rate is %1 to %2 kS/s.</source>
        <translation>Символьная скорость — от %1 до %2 кСимв/с.</translation>
    </message>
    <message>
        <source>A TV channel needs a video PID.</source>
        <translation>ТВ-каналу нужен видео PID.</translation>
    </message>
    <message>
        <source>A radio channel has no video PID.</source>
        <translation>У радиоканала нет видео PID.</translation>
    </message>
    <message>
        <source>A radio channel needs an audio or AC-3 PID.</source>
        <translation>Радиоканалу нужен аудио PID или AC-3 PID.</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters.</source>
        <translation>Название содержит не более %1 символов.</translation>
    </message>
    <message>
        <source>A channel has the highest number, 65535: renumber the channels first.</source>
        <translation>У одного из каналов наибольший номер, 65535: сначала перенумеруйте каналы.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Восстановить из резервной копии</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore becomes the open list; Undo takes it back, and saving writes it to the file.</source>
        <translation>Резервные копии %1, сначала новые. Восстановленная копия становится открытым списком; «Отменить» возвращает прежний, а сохранение записывает её в файл.</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Сохранена</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>What restoring changes</source>
        <translation>Что изменит восстановление</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>Nothing: the same as the open list</source>
        <translation>Ничего: совпадает с открытым списком</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) back</source>
        <translation>
            <numerusform>вернётся %n канал</numerusform>
            <numerusform>вернутся %n канала</numerusform>
            <numerusform>вернутся %n каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) gone</source>
        <translation>
            <numerusform>пропадёт %n канал</numerusform>
            <numerusform>пропадут %n канала</numerusform>
            <numerusform>пропадут %n каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) changed</source>
        <translation>
            <numerusform>изменится %n канал</numerusform>
            <numerusform>изменятся %n канала</numerusform>
            <numerusform>изменятся %n каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s) differ</source>
        <translation>
            <numerusform>отличается %n спутник</numerusform>
            <numerusform>отличаются %n спутника</numerusform>
            <numerusform>отличаются %n спутников</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite list(s) differ</source>
        <translation>
            <numerusform>отличается %n список избранного</numerusform>
            <numerusform>отличаются %n списка избранного</numerusform>
            <numerusform>отличаются %n списков избранного</numerusform>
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
        <translation>нет позиции</translation>
    </message>
    <message>
        <source>%1  at %2  (line %3, transponders: %4)</source>
        <translation>%1  на %2  (строка %3, транспондеров: %4)</translation>
    </message>
    <message>
        <source>No sat of %1 stands alone at the position of %2.
Import the transponders of this sat:</source>
        <translation>Ни один спутник из %1 не стоит отдельно на позиции %2.
Импортировать транспондеры этого спутника:</translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message>
        <source>&quot;%1&quot; is not a number of degrees.

Type the orbital position as a number such as 19.2 (with &quot;.&quot; or &quot;,&quot; before the tenths) and choose E or W beside it. The satellite is unchanged.</source>
        <translation>«%1» — не число градусов.

Введите орбитальную позицию числом, например 19.2 (с «.» или «,» перед десятыми), и выберите рядом E или W. Спутник не изменён.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; degrees is beyond the largest orbital position, 180.0 east or west.

The satellite is unchanged.</source>
        <translation>«%1» градусов — больше наибольшей орбитальной позиции, 180.0 восточной или западной долготы.

Спутник не изменён.</translation>
    </message>
    <message>
        <source>the channel list already holds %1 satellites, as many as the receiver keeps</source>
        <translation>в списке каналов уже %1 спутников — столько, сколько хранит ресивер</translation>
    </message>
    <message>
        <source>the channel list has no free satellite number left</source>
        <translation>в списке каналов не осталось свободного номера спутника</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: %2. Rename a satellite you do not use instead.</source>
        <translation>Нельзя добавить «%1»: %2. Лучше переименуйте спутник, который вы не используете.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation>
            <numerusform>Нельзя удалить «%1»: его использует %n канал.

Сначала удалите эти каналы.</numerusform>
            <numerusform>Нельзя удалить «%1»: его используют %n канала.

Сначала удалите эти каналы.</numerusform>
            <numerusform>Нельзя удалить «%1»: его используют %n каналов.

Сначала удалите эти каналы.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation>
            <numerusform>Нельзя удалить «%1»: на него ссылается %n транспондер списка каналов.</numerusform>
            <numerusform>Нельзя удалить «%1»: на него ссылаются %n транспондера списка каналов.</numerusform>
            <numerusform>Нельзя удалить «%1»: на него ссылаются %n транспондеров списка каналов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message>
        <source>  Select Satellite</source>
        <translation>  Выбор спутника</translation>
    </message>
    <message>
        <source>Choose Satellites ...</source>
        <translation>Выберите спутники ...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>  Edit Satellite</source>
        <translation>  Правка спутника</translation>
    </message>
    <message>
        <source>Satellite &amp;Name :</source>
        <translation>Н&amp;азвание спутника :</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Переи&amp;меновать</translation>
    </message>
    <message>
        <source>&amp;Add  Satellite</source>
        <translation>&amp;Добавить спутник</translation>
    </message>
    <message>
        <source>&amp;Degree :</source>
        <translation>&amp;Градусы :</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>Изме&amp;нить</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удалить транспондер</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Импорт транспондеров...</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, modulation and FEC, edited in place</source>
        <translation>Список транспондеров выбранного спутника: частота, символьная скорость, поляризация, стандарт, модуляция и FEC, правка на месте</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Choose, name, place, add or delete a satellite</source>
        <translation>Выбор, название, позиция, добавление и удаление спутника</translation>
    </message>
    <message>
        <source>The satellite whose name, position and transponders are shown</source>
        <translation>Спутник, название, позиция и транспондеры которого показаны</translation>
    </message>
    <message>
        <source>Delete satellite</source>
        <translation>Удалить спутник</translation>
    </message>
    <message>
        <source>Deletes the chosen satellite with its transponders</source>
        <translation>Удаляет выбранный спутник вместе с его транспондерами</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Название спутника</translation>
    </message>
    <message>
        <source>The name to rename the chosen satellite to, or to add a satellite by</source>
        <translation>Новое название выбранного спутника или название добавляемого спутника</translation>
    </message>
    <message>
        <source>Rename satellite</source>
        <translation>Переименовать спутник</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the name typed</source>
        <translation>Даёт выбранному спутнику введённое название</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Добавить спутник</translation>
    </message>
    <message>
        <source>Adds a satellite by the name and position typed</source>
        <translation>Добавляет спутник с введёнными названием и позицией</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Градусы</translation>
    </message>
    <message>
        <source>The satellite&apos;s orbital position in degrees, 0.0 to 180.0</source>
        <translation>Орбитальная позиция спутника в градусах, от 0.0 до 180.0</translation>
    </message>
    <message>
        <source>East or west</source>
        <translation>Восток или запад</translation>
    </message>
    <message>
        <source>Whether the position is east or west</source>
        <translation>Восточная или западная позиция</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>Изменить позицию</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the position typed</source>
        <translation>Даёт выбранному спутнику введённую позицию</translation>
    </message>
    <message>
        <source>Deletes the selected satellite with its transponder list.</source>
        <translation>Удаляет выбранный спутник вместе со списком его транспондеров.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Сначала откройте список каналов.</translation>
    </message>
    <message>
        <source>There is no satellite to delete.</source>
        <translation>Нет спутника для удаления.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation>
            <numerusform>Импортирован %n транспондер из %1</numerusform>
            <numerusform>Импортировано %n транспондера из %1</numerusform>
            <numerusform>Импортировано %n транспондеров из %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add  Satellite</source>
        <translation>Добавить спутник</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Удалить спутник</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Check before saving</source>
        <translation>Проверка перед сохранением</translation>
    </message>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation>
            <numerusform>Проверка нашла %n замечание, которое стоит посмотреть, прежде чем файл попадёт в ресивер:</numerusform>
            <numerusform>Проверка нашла %n замечания, которые стоит посмотреть, прежде чем файл попадёт в ресивер:</numerusform>
            <numerusform>Проверка нашла %n замечаний, которые стоит посмотреть, прежде чем файл попадёт в ресивер:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway, or go back and mend them first?</source>
        <translation>Всё равно сохранить или сначала вернуться и исправить?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Сохранить всё равно</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Вернуться</translation>
    </message>
</context>
<context>
    <name>ScanImportDialog</name>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Символьная скорость</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Пол.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Модуляция</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Пилот</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>From %1 into %2</source>
        <translation>Из %1 в %2</translation>
    </message>
    <message>
        <source>To add</source>
        <translation>Будут добавлены</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>Уже есть</translation>
    </message>
    <message>
        <source>Cannot hold</source>
        <translation>Не помещаются</translation>
    </message>
    <message>
        <source>Did not fit: %1 (a list holds at most %2 entries)</source>
        <translation>Не поместились: %1 (в списке не более %2 записей)</translation>
    </message>
    <message>
        <source>Did not fit</source>
        <translation>Не поместились</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message>
        <source>The language applies at the next start of the editor.</source>
        <translation>Язык применяется при следующем запуске редактора.</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of every file a save replaces</source>
        <translation>&amp;Сохранять копию каждого файла, заменяемого при сохранении</translation>
    </message>
    <message>
        <source>The copies are kept in the backups folder and listed by &quot;Restore Backup...&quot;</source>
        <translation>Копии хранятся в папке резервных копий и перечислены в «Восстановить из резервной копии...»</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Резервные копии:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Channels in the view the Channels page shows</source>
        <translation>Каналы в виде, показанном на странице «Каналы»</translation>
    </message>
    <message>
        <source>Version of the open database file</source>
        <translation>Версия открытого файла базы данных</translation>
    </message>
    <message>
        <source>Transponders of the satellite chosen on the Satellite Transponders page</source>
        <translation>Транспондеры спутника, выбранного на странице «Спутники и транспондеры»</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation>
            <numerusform>%n канал в виде</numerusform>
            <numerusform>%n канала в виде</numerusform>
            <numerusform>%n каналов в виде</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1 file, saved as version %2</source>
        <translation>Файл версии %1, сохранён как версия %2</translation>
    </message>
    <message>
        <source>Version %1 file</source>
        <translation>Файл версии %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation>
            <numerusform>%1: %n транспондер</numerusform>
            <numerusform>%1: %n транспондера</numerusform>
            <numerusform>%1: %n транспондеров</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Edit Channel</source>
        <translation>Правка канала</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Переименование канала</translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation>Правка частоты</translation>
    </message>
    <message>
        <source>Edit Symbol Rate</source>
        <translation>Правка символьной скорости</translation>
    </message>
    <message>
        <source>Edit Polarisation</source>
        <translation>Правка поляризации</translation>
    </message>
    <message>
        <source>Edit CA</source>
        <translation>Правка CA</translation>
    </message>
    <message>
        <source>Edit Video PID</source>
        <translation>Правка видео PID</translation>
    </message>
    <message>
        <source>Edit Audio PID</source>
        <translation>Правка аудио PID</translation>
    </message>
    <message>
        <source>Edit AC-3 PID</source>
        <translation>Правка AC-3 PID</translation>
    </message>
    <message>
        <source>Edit TTX PID</source>
        <translation>Правка TTX PID</translation>
    </message>
    <message>
        <source>Edit PCR PID</source>
        <translation>Правка PCR PID</translation>
    </message>
    <message>
        <source>Edit PMT PID</source>
        <translation>Правка PMT PID</translation>
    </message>
    <message>
        <source>Edit Service ID</source>
        <translation>Правка Service ID</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Применение порядка</translation>
    </message>
    <message>
        <source>Add %1 Channels to Favorite</source>
        <translation>Добавление каналов (%1) в избранное</translation>
    </message>
    <message>
        <source>Remove %1 Channels from Favorite</source>
        <translation>Удаление каналов (%1) из избранного</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Удаление списка</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Удаление спутника</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Добавление в избранное</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>Удаление из избранного</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Перемещение канала</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удаление канала</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Удаление каналов</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавление транспондера</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удаление транспондера</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Добавление спутника</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Переименование спутника</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Изменение позиции</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Добавление списка</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Переименование списка</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Правка транспондера</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>Правка стандарта</translation>
    </message>
    <message>
        <source>Edit Modulation</source>
        <translation>Правка модуляции</translation>
    </message>
    <message>
        <source>Edit FEC</source>
        <translation>Правка FEC</translation>
    </message>
    <message>
        <source>Edit Pilot</source>
        <translation>Правка пилота</translation>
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
        <translation>&amp;Каналы</translation>
    </message>
    <message>
        <source>&amp;Satellite Transponders</source>
        <translation>Спутники и &amp;транспондеры</translation>
    </message>
    <message>
        <source>DiSEqC 1.1</source>
        <translation>DiSEqC 1.1</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>&amp;Избранное</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Следующая страница</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Предыдущая страница</translation>
    </message>
</context>
<context>
    <name>TMoveToForm</name>
    <message>
        <source>Move to</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Номер канала</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number. Type the row to move the channel to, for example 12.</source>
        <translation>«%1» — не номер канала. Введите строку, в которую переместить канал, например 12.</translation>
    </message>
</context>
<context>
    <name>TransponderColumns</name>
    <message>
        <source>TP#</source>
        <translation>№ ТП</translation>
    </message>
    <message>
        <source>The entry&apos;s place in the satellite&apos;s transponder list</source>
        <translation>Место записи в списке транспондеров спутника</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz</source>
        <translation>Частота транспондера в МГц</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Символьная скорость</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s</source>
        <translation>Символьная скорость транспондера в кСимв/с</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Поляризация</translation>
    </message>
    <message>
        <source>Polarisation: H horizontal, V vertical</source>
        <translation>Поляризация: H — горизонтальная, V — вертикальная</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>DVB-S or DVB-S2</source>
        <translation>DVB-S или DVB-S2</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Модуляция</translation>
    </message>
    <message>
        <source>QPSK, or 8PSK with DVB-S2</source>
        <translation>QPSK или 8PSK для DVB-S2</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The code rate of the forward error correction; the choices depend on standard and modulation</source>
        <translation>Скорость кода прямой коррекции ошибок (FEC); варианты зависят от стандарта и модуляции</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Пилот</translation>
    </message>
    <message>
        <source>Whether the DVB-S2 signal carries pilot symbols</source>
        <translation>Передаёт ли сигнал DVB-S2 пилот-символы</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, от %2 до %3</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>Import Transponders</source>
        <translation>Импорт транспондеров</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has lines that are no part of a tuning file:</source>
        <translation>В «%1» есть строки, которые не относятся к файлу настройки:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... и ещё %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Ничего не импортировано.</translation>
    </message>
    <message>
        <source>Cannot read the tuning file &quot;%1&quot;: %2.
Nothing was imported.</source>
        <translation>Не удалось прочитать файл настройки «%1»: %2.
Ничего не импортировано.</translation>
    </message>
    <message>
        <source>No transponders can be imported into %1: %2.</source>
        <translation>В %1 нельзя импортировать транспондеры: %2.</translation>
    </message>
    <message>
        <source>%1, sat &quot;%2&quot;</source>
        <translation>%1, спутник «%2»</translation>
    </message>
    <message>
        <source>The sat &quot;%1&quot; of &quot;%2&quot; has values this import does not know:</source>
        <translation>У спутника «%1» из «%2» есть значения, неизвестные этому импорту:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as satellites.xml:</source>
        <translation>«%1» не читается как satellites.xml:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sat.
Nothing was imported.</source>
        <translation>В «%1» нет ни одного спутника.
Ничего не импортировано.</translation>
    </message>
</context>
</TS>

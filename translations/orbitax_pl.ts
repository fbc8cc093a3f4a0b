<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AddChannelCommand</name>
    <message>
        <source>New Channel</source>
        <translation>Nowy kanał</translation>
    </message>
</context>
<context>
    <name>AddChannelsCommand</name>
    <message>
        <source>Add Channels</source>
        <translation>Dodaj kanały</translation>
    </message>
</context>
<context>
    <name>AddChannelsDialog</name>
    <message>
        <source>4000 channels</source>
        <translation>4000 kanałów</translation>
    </message>
    <message>
        <source>600 transponders</source>
        <translation>600 transponderów</translation>
    </message>
    <message>
        <source>256 satellites</source>
        <translation>256 satelitów</translation>
    </message>
    <message>
        <source>no number left</source>
        <translation>brak wolnego numeru</translation>
    </message>
    <message>
        <source>no transponder in its file</source>
        <translation>brak transpondera w jego pliku</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Dodaj kanały</translation>
    </message>
    <message>
        <source>Tick the channels of &lt;b&gt;%1&lt;/b&gt; to add at the end of their views, with the next free numbers. Their transponders and satellites come along unless the open list has them.</source>
        <translation>Zaznacz kanały z &lt;b&gt;%1&lt;/b&gt;, które mają zostać dodane na końcu swoich widoków z kolejnymi wolnymi numerami. Ich transpondery i satelity zostaną dodane razem z nimi, chyba że otwarta lista już je ma.</translation>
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
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Find a name, service id or PID</source>
        <translation>Znajdź nazwę, Service ID lub PID</translation>
    </message>
    <message>
        <source>Tick Shown</source>
        <translation>Zaznacz widoczne</translation>
    </message>
    <message>
        <source>Tick the selected channels, or every channel shown when none is selected</source>
        <translation>Zaznacza wybrane kanały albo wszystkie widoczne kanały, gdy żaden nie jest wybrany</translation>
    </message>
    <message>
        <source>Clear Shown</source>
        <translation>Odznacz widoczne</translation>
    </message>
    <message>
        <source>Favourite memberships too, into lists of the same name</source>
        <translation>Także przynależność do list ulubionych, do list o tej samej nazwie</translation>
    </message>
    <message>
        <source>Channels to add:</source>
        <translation>Kanały do dodania:</translation>
    </message>
    <message>
        <source>Already present:</source>
        <translation>Już obecne:</translation>
    </message>
    <message>
        <source>Cannot add:</source>
        <translation>Nie można dodać:</translation>
    </message>
    <message>
        <source>Transponders to add:</source>
        <translation>Transpondery do dodania:</translation>
    </message>
    <message>
        <source>Satellites to add:</source>
        <translation>Satelity do dodania:</translation>
    </message>
    <message>
        <source>Favourite lists to make:</source>
        <translation>Listy ulubionych do utworzenia:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n membership(s) find no room)</source>
        <translation>
            <numerusform>%1 (dla %n przynależności brak miejsca)</numerusform>
            <numerusform>%1 (dla %n przynależności brak miejsca)</numerusform>
            <numerusform>%1 (dla %n przynależności brak miejsca)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ApplyOrderDialog</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 „%2”</translation>
    </message>
    <message>
        <source>The reference has no favourite lists.</source>
        <translation>Wzorzec nie ma list ulubionych.</translation>
    </message>
    <message>
        <source>No list of the reference has partners for all its members.</source>
        <translation>Żadna lista wzorca nie ma odpowiedników dla wszystkich swoich kanałów.</translation>
    </message>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation>
            <numerusform>Przejęto listę %1; zastępuje ona otwartą listę o tym samym numerze lub zostaje dodana po ostatniej.</numerusform>
            <numerusform>Przejęto listy %1; każda zastępuje otwartą listę o tym samym numerze lub zostaje dodana po ostatniej.</numerusform>
            <numerusform>Przejęto listy %1; każda zastępuje otwartą listę o tym samym numerze lub zostaje dodana po ostatniej.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation>
            <numerusform>
Pominięto listę %1, bo jeden z jej kanałów nie ma tu odpowiednika.</numerusform>
            <numerusform>
Pominięto listy %1, bo jeden z ich kanałów nie ma tu odpowiednika.</numerusform>
            <numerusform>
Pominięto listy %1, bo jeden z ich kanałów nie ma tu odpowiednika.</numerusform>
        </translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Zastosuj kolejność</translation>
    </message>
    <message>
        <source>The channels take the order they have in &lt;b&gt;%1&lt;/b&gt; (%2); the open list has %3. Each view keeps the numbers it holds.</source>
        <translation>Kanały przyjmą kolejność, jaką mają w &lt;b&gt;%1&lt;/b&gt; (%2); otwarta lista ma %3. Każdy widok zachowuje swoje numery.</translation>
    </message>
    <message>
        <source>Matched, take the reference&apos;s order:</source>
        <translation>Dopasowane, przyjmą kolejność wzorca:</translation>
    </message>
    <message>
        <source>New, follow in their current order:</source>
        <translation>Nowe, pozostaną w obecnej kolejności:</translation>
    </message>
    <message>
        <source>Gone, only in the reference:</source>
        <translation>Usunięte, tylko we wzorcu:</translation>
    </message>
    <message>
        <source>Take over the favourite lists whose members all match</source>
        <translation>Przejmij listy ulubionych, których wszystkie kanały są dopasowane</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>ChannelAdding</name>
    <message>
        <source>&amp;New Channel...</source>
        <translation>&amp;Nowy kanał...</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes. Delete a channel to add another.</source>
        <translation>Lista kanałów jest pełna: zawiera %1 kanałów, tyle, ile przyjmuje odbiornik. Usuń kanał, aby dodać inny.</translation>
    </message>
    <message>
        <source>The file has neither a transponder nor a satellite for a channel: add a satellite on the Satellites page first.</source>
        <translation>Plik nie ma ani transpondera, ani satelity dla kanału: najpierw dodaj satelitę na stronie Satelity.</translation>
    </message>
    <message>
        <source>Adds a channel with its service id and PIDs at the end of its view</source>
        <translation>Dodaje kanał z jego Service ID i PID-ami na końcu jego widoku</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nowy kanał</translation>
    </message>
</context>
<context>
    <name>ChannelCellEdit</name>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a whole number from %3 to %4; the channel is unchanged.</source>
        <translation>„%1” nie jest liczbą. %2 przyjmuje liczbę całkowitą od %3 do %4; kanał nie został zmieniony.</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>Ch</source>
        <translation>Kan.</translation>
    </message>
    <message>
        <source>The channel&apos;s place in this view; TV and radio channels are listed by channel number</source>
        <translation>Miejsce kanału w tym widoku; kanały TV i radiowe są ułożone według numeru kanału</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Ticked when the channel is in the favourite list chosen on the left</source>
        <translation>Zaznaczone, gdy kanał jest na liście ulubionych wybranej po lewej</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>The channel&apos;s name as the receiver shows it, at most %1 characters</source>
        <translation>Nazwa kanału wyświetlana przez odbiornik, najwyżej %1 znaków</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>The number of the transponder that carries the channel</source>
        <translation>Numer transpondera, na którym nadawany jest kanał</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz, %1, shared by every channel on it</source>
        <translation>Częstotliwość transpondera w MHz, %1, wspólna dla wszystkich jego kanałów</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Szybkość symboli</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s, %1</source>
        <translation>Szybkość symboli transpondera w kS/s, %1</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>The transponder&apos;s polarisation: H horizontal, V vertical</source>
        <translation>Polaryzacja transpondera: H pozioma, V pionowa</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>The channel&apos;s conditional-access value</source>
        <translation>Wartość dostępu warunkowego (CA) kanału</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID wideo</translation>
    </message>
    <message>
        <source>Packet id of the video stream; a channel with one is a TV channel</source>
        <translation>Identyfikator pakietów strumienia wideo; kanał, który go ma, jest kanałem TV</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Packet id of the audio stream</source>
        <translation>Identyfikator pakietów strumienia audio</translation>
    </message>
    <message>
        <source>AC-3 PID</source>
        <translation>PID AC-3</translation>
    </message>
    <message>
        <source>Packet id of the AC-3 (Dolby Digital) audio stream</source>
        <translation>Identyfikator pakietów strumienia audio AC-3 (Dolby Digital)</translation>
    </message>
    <message>
        <source>TTX PID</source>
        <translation>PID TTX</translation>
    </message>
    <message>
        <source>Packet id of the teletext stream</source>
        <translation>Identyfikator pakietów strumienia telegazety</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Packet id of the programme clock reference</source>
        <translation>Identyfikator pakietów zegara odniesienia programu (PCR)</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PID PMT</translation>
    </message>
    <message>
        <source>Packet id of the programme map table</source>
        <translation>Identyfikator pakietów tablicy mapy programu (PMT)</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service ID</translation>
    </message>
    <message>
        <source>The channel&apos;s service id in its transport stream</source>
        <translation>Service ID kanału w jego strumieniu transportowym</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Znajdź kanały</translation>
    </message>
    <message>
        <source>Name, service id or PID of the channels to show</source>
        <translation>Nazwa, Service ID lub PID kanałów do pokazania</translation>
    </message>
    <message>
        <source>Channels found</source>
        <translation>Znalezione kanały</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Zamknij pasek wyszukiwania</translation>
    </message>
    <message>
        <source>Name, service id or PID</source>
        <translation>Nazwa, Service ID lub PID</translation>
    </message>
    <message>
        <source>Shows the channels whose name holds this text (in either case), or whose service id or a PID is this number. Esc closes the bar.</source>
        <translation>Pokazuje kanały, których nazwa zawiera ten tekst (bez względu na wielkość liter) lub których Service ID albo PID jest równy tej liczbie. Esc zamyka pasek.</translation>
    </message>
    <message>
        <source>Close the find bar and show every channel (Esc)</source>
        <translation>Zamknij pasek wyszukiwania i pokaż wszystkie kanały (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>D&amp;uplicates</source>
        <translation>&amp;Duplikaty</translation>
    </message>
    <message>
        <source>Shows only the channels that have a twin: the same service id on the same transponder (frequency within 2 MHz, the same polarisation and satellite position), twins next to each other</source>
        <translation>Pokazuje tylko kanały, które mają bliźniaka: ten sam Service ID na tym samym transponderze (częstotliwość w granicach 2 MHz, ta sama polaryzacja i pozycja satelity), bliźniaki obok siebie</translation>
    </message>
    <message>
        <source>Show duplicates only</source>
        <translation>Pokaż tylko duplikaty</translation>
    </message>
</context>
<context>
    <name>ChannelPrint</name>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Pol</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>SR</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <source>Favourite list %1</source>
        <translation>Lista ulubionych %1</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Kanały radiowe</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Kanały TV</translation>
    </message>
    <message>
        <source>No channels in this view.</source>
        <translation>Brak kanałów w tym widoku.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>  Channel Type</source>
        <translation>  Typ kanałów</translation>
    </message>
    <message>
        <source>&amp;TV</source>
        <translation>T&amp;V</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>Fav&amp;orite</source>
        <translation>Ulubi&amp;one</translation>
    </message>
    <message>
        <source>  Favorites</source>
        <translation>  Ulubione</translation>
    </message>
    <message>
        <source>Choose Satellites</source>
        <translation>Wybierz satelity</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Usuń kanał</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Przenieś kanał</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>The channels of the chosen view with their transponder&apos;s tuning data: edit a cell in place, tick a favourite list, drag rows to reorder</source>
        <translation>Kanały wybranego widoku z danymi strojenia ich transpondera: edytuj komórkę w miejscu, zaznacz listę ulubionych, przeciągaj wiersze, aby zmienić kolejność</translation>
    </message>
    <message>
        <source>Channel view</source>
        <translation>Widok kanałów</translation>
    </message>
    <message>
        <source>Which channels the grid shows</source>
        <translation>Które kanały pokazuje tabela</translation>
    </message>
    <message>
        <source>Shows the TV channels</source>
        <translation>Pokazuje kanały TV</translation>
    </message>
    <message>
        <source>Shows the radio channels</source>
        <translation>Pokazuje kanały radiowe</translation>
    </message>
    <message>
        <source>Shows the channels of the favourite list chosen below</source>
        <translation>Pokazuje kanały listy ulubionych wybranej poniżej</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Lista ulubionych</translation>
    </message>
    <message>
        <source>The list whose channels the grid ticks and the favourite view shows</source>
        <translation>Lista, której kanały tabela zaznacza i którą pokazuje widok ulubionych</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 channels, as many as a list can. Remove one from it before you add another.</source>
        <translation>„%1” ma już %2 kanałów, tyle, ile mieści lista. Usuń z niej jeden, zanim dodasz kolejny.</translation>
    </message>
    <message>
        <source>&amp;Find Channels...</source>
        <translation>&amp;Znajdź kanały...</translation>
    </message>
    <message>
        <source>Renumber in This Order</source>
        <translation>Ponumeruj w tej kolejności</translation>
    </message>
    <message>
        <source>Gives the channels shown the numbers they hold between them, in the order shown</source>
        <translation>Nadaje pokazanym kanałom ich numery w pokazanej kolejności</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Przenieś kanały</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is full at %2 channels: %3 of the %4 channels were added, %5 were not.</source>
        <translation>Lista „%1” jest pełna (%2 kanałów): dodano kanałów: %3 z %4, nie dodano: %5.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while the view is sorted by a column: &quot;Renumber in This Order&quot; gives the channels the order shown, and clicking the sorted title until its arrow goes shows the view&apos;s order.</source>
        <translation>Wierszy nie można przeciągać, gdy widok jest posortowany według kolumny: „Ponumeruj w tej kolejności” nadaje kanałom pokazaną kolejność, a klikanie nagłówka sortowania, aż zniknie strzałka, przywraca kolejność widoku.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while only the duplicates are shown: click &quot;Duplicates&quot; again to see the view&apos;s order.</source>
        <translation>Nie można przeciągać wierszy, gdy pokazane są tylko duplikaty: kliknij ponownie „Duplikaty”, aby zobaczyć kolejność widoku.</translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Import Channel List</source>
        <translation>Importuj listę kanałów</translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message>
        <source>No. %1 &quot;%2&quot;</source>
        <translation>Nr %1 „%2”</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <translation>%1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importuj listę kanałów</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n wiersz</numerusform>
            <numerusform>%n wiersze</numerusform>
            <numerusform>%n wierszy</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2): %3 renumbered, %4 renamed, %5 with new PIDs, %6 with new favourite lists.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2): przenumerowane: %3, ze zmienioną nazwą: %4, z nowymi PID-ami: %5, z nowymi listami ulubionych: %6.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numer</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>PID wideo</translation>
    </message>
    <message>
        <source>audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>AC3 PID</source>
        <translation>PID AC3</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>teletext PID</source>
        <translation>PID telegazety</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PID PMT</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 added</source>
        <translation>Lista ulubionych %1 „%2”: dodane: %3</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 taken away</source>
        <translation>Lista ulubionych %1 „%2”: usunięte: %3</translation>
    </message>
    <message>
        <source>The sheet changes nothing.</source>
        <translation>Arkusz niczego nie zmienia.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Binary File(*.bin *.BIN);;All files (*)</source>
        <translation>Plik binarny (*.bin *.BIN);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved.
Save them?</source>
        <translation>Lista kanałów zawiera niezapisane zmiany.
Zapisać je?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here.

Overwrite it with this channel list and lose those changes, or save this channel list under another name?</source>
        <translation>Plik %1 został zmieniony przez inny program od czasu otwarcia lub zapisania go tutaj.

Zastąpić go tą listą kanałów i utracić tamte zmiany, czy zapisać tę listę kanałów pod inną nazwą?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Zastąp</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Zapisz &amp;jako</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>CSV File(*.csv);;All files (*)</source>
        <translation>Plik CSV (*.csv);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importuj transpondery</translation>
    </message>
    <message>
        <source>DVB-S tuning files (*)</source>
        <translation>Pliki strojenia DVB-S (*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Zastosuj kolejność z</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All files (*)</source>
        <translation>Plik PDF (*.pdf);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importuj listę kanałów</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>Pliki CSV (*.csv *.CSV);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Add Channels From</source>
        <translation>Dodaj kanały z</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>U&amp;stawienia...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>&amp;Przenieś do</translation>
    </message>
</context>
<context>
    <name>FavListColumns</name>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>The list&apos;s number</source>
        <translation>Numer listy</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Nazwa listy</translation>
    </message>
    <message>
        <source>The list&apos;s name, at most %1 characters</source>
        <translation>Nazwa listy, najwyżej %1 znaków</translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favourite lists</source>
        <translation>Listy ulubionych</translation>
    </message>
    <message>
        <source>The favourite lists by number and name; edit a name in place</source>
        <translation>Listy ulubionych według numeru i nazwy; edytuj nazwę w miejscu</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Dodaj listę</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Usuń listę</translation>
    </message>
    <message>
        <source>Adds a favourite list named &quot;Favorite N&quot;.</source>
        <translation>Dodaje listę ulubionych o nazwie „Favorite N”.</translation>
    </message>
    <message>
        <source>A channel list holds at most %1 favourite lists.</source>
        <translation>Lista kanałów mieści najwyżej %1 list ulubionych.</translation>
    </message>
    <message>
        <source>Open a channel list first: its file keeps the favourite lists.</source>
        <translation>Najpierw otwórz listę kanałów: listy ulubionych są zapisane w jej pliku.</translation>
    </message>
    <message>
        <source>Deletes the chosen list; its channels stay.</source>
        <translation>Usuwa wybraną listę; jej kanały pozostają.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Najpierw otwórz listę kanałów.</translation>
    </message>
    <message>
        <source>There is no favourite list to delete.</source>
        <translation>Nie ma listy ulubionych do usunięcia.</translation>
    </message>
    <message>
        <source>Click the list to delete first.</source>
        <translation>Najpierw kliknij listę do usunięcia.</translation>
    </message>
    <message>
        <source>Delete favourite list %1, &quot;%2&quot;?</source>
        <translation>Usunąć listę ulubionych %1, „%2”?</translation>
    </message>
    <message>
        <source>

Its %1 stay in the channel list.</source>
        <translation>

Lista kanałów zachowa jej %1.</translation>
    </message>
    <message>
        <source>
The lists after it move up one number.</source>
        <translation>
Listy po niej przesuną się o jeden numer w górę.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ostatnio otwie&amp;rane</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Zapisz &amp;jako</translation>
    </message>
    <message>
        <source>&amp;Apply Order From...</source>
        <translation>Z&amp;astosuj kolejność z...</translation>
    </message>
    <message>
        <source>Give the channels the order they have in another database file</source>
        <translation>Nadaj kanałom kolejność, jaką mają w innym pliku bazy danych</translation>
    </message>
    <message>
        <source>Export &amp;Channels...</source>
        <translation>&amp;Eksportuj kanały...</translation>
    </message>
    <message>
        <source>Export &amp;Transponders...</source>
        <translation>Eksportuj &amp;transpondery...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ostatnio otwierane</translation>
    </message>
    <message>
        <source>%1

This file no longer exists, so it was taken off the list of recent files.</source>
        <translation>%1

Ten plik już nie istnieje, więc usunięto go z listy ostatnio otwieranych plików.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Incorrect File

%1:
%2</source>
        <translation>Nieprawidłowy plik

%1:
%2</translation>
    </message>
    <message>
        <source>%1 is a version-1 file: choose where to save the list in the newer layout</source>
        <translation>%1 to plik w wersji 1: wybierz, gdzie zapisać listę w nowszym formacie</translation>
    </message>
    <message>
        <source>The channel list could not be saved to %1:
%2

The file on disk is unchanged.</source>
        <translation>Nie można zapisać listy kanałów w %1:
%2

Plik na dysku nie został zmieniony.</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Zastosuj kolejność</translation>
    </message>
    <message>
        <source>The order could not be taken from %1:
%2

Nothing was changed.</source>
        <translation>Nie można pobrać kolejności z %1:
%2

Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Eksportuj kanały</translation>
    </message>
    <message>
        <source>Export Transponders</source>
        <translation>Eksportuj transpondery</translation>
    </message>
    <message>
        <source>The export could not be written to %1:
%2</source>
        <translation>Nie można zapisać eksportu do %1:
%2</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Przywróć zapisaną &amp;wersję</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and load the file again from disk</source>
        <translation>Odrzuć niezapisane zmiany i wczytaj plik ponownie z dysku</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Przywróć kopię zapa&amp;sową...</translation>
    </message>
    <message>
        <source>Choose a copy that an earlier save replaced and make it the open list, in one step to undo</source>
        <translation>Wybierz kopię, którą zastąpił wcześniejszy zapis, i uczyń ją otwartą listą, w jednym kroku do cofnięcia</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Nie można odczytać: %1</translation>
    </message>
    <message>
        <source>Not a channel list: %1</source>
        <translation>To nie jest lista kanałów: %1</translation>
    </message>
    <message>
        <source>The channel list was not saved to %1: a backup of the file it replaces could not be kept (%2).

The file on disk is unchanged. Backups can be turned off under Edit, Settings.</source>
        <translation>Lista kanałów nie została zapisana w %1: nie udało się zachować kopii zapasowej zastępowanego pliku (%2).

Plik na dysku nie został zmieniony. Kopie zapasowe można wyłączyć w menu Edycja, Ustawienia.</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Przywróć zapisaną wersję</translation>
    </message>
    <message>
        <source>Discard every unsaved change and load %1 again from disk?</source>
        <translation>Odrzucić wszystkie niezapisane zmiany i wczytać %1 ponownie z dysku?</translation>
    </message>
    <message>
        <source>%1 could not be loaded again:
%2

Nothing was changed.</source>
        <translation>Nie udało się ponownie wczytać %1:
%2

Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>No backup of %1 has been kept yet: a save keeps one of the file it replaces.</source>
        <translation>Nie zachowano jeszcze żadnej kopii zapasowej %1: każdy zapis zachowuje kopię zastępowanego pliku.</translation>
    </message>
    <message>
        <source>The backup of %1 from %2 could not be restored:
%3

Nothing was changed.</source>
        <translation>Nie udało się przywrócić kopii zapasowej %1 z %2:
%3

Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Add C&amp;hannels From...</source>
        <translation>&amp;Dodaj kanały z...</translation>
    </message>
    <message>
        <source>Copy channels of another database file into this one</source>
        <translation>Skopiuj do tego pliku kanały z innego pliku bazy danych</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ukuj...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Eksportuj PD&amp;F...</translation>
    </message>
    <message>
        <source>&amp;Import Channel List...</source>
        <translation>&amp;Importuj listę kanałów...</translation>
    </message>
    <message>
        <source>Take the numbers, names, PIDs and favourite lists of an edited channel export</source>
        <translation>Przejmij numery, nazwy, PID-y i listy ulubionych z edytowanego eksportu kanałów</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Dodaj kanały</translation>
    </message>
    <message>
        <source>The channels could not be read from %1:
%2

Nothing was changed.</source>
        <translation>Nie udało się odczytać kanałów z %1:
%2

Nic nie zostało zmienione.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Eksportuj PDF</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>Nie udało się zapisać pliku PDF w %1:
%2</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importuj listę kanałów</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>Nie udało się odczytać %1:
%2</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was changed: %n line(s) of the sheet are wrong.

%1</source>
        <translation>
            <numerusform>Nic nie zostało zmienione: %n wiersz arkusza jest błędny.

%1</numerusform>
            <numerusform>Nic nie zostało zmienione: %n wiersze arkusza są błędne.

%1</numerusform>
            <numerusform>Nic nie zostało zmienione: %n wierszy arkusza jest błędnych.

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridSpinBox</name>
    <message>
        <source>%1 to %2</source>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; it takes %2, so %3 was entered.</source>
        <translation>„%1” nie jest liczbą całkowitą; dozwolone: %2, więc wpisano %3.</translation>
    </message>
    <message>
        <source>%1 is below %2; it takes %3, so %2 was entered.</source>
        <translation>%1 jest mniejsze niż %2; dozwolone: %3, więc wpisano %2.</translation>
    </message>
    <message>
        <source>%1 is above %2; it takes %3, so %2 was entered.</source>
        <translation>%1 jest większe niż %2; dozwolone: %3, więc wpisano %2.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>About ORBITA-X Editor</source>
        <translation>O programie ORBITA-X Editor</translation>
    </message>
    <message>
        <source>ORBITA-X Editor, version %1

Editor for the channel database of VELOX9 satellite receivers.

Running on Qt %2 (built with Qt %3).</source>
        <translation>ORBITA-X Editor, wersja %1

Edytor bazy kanałów odbiorników satelitarnych VELOX9.

Działa na Qt %2 (zbudowany z Qt %3).</translation>
    </message>
</context>
<context>
    <name>NameEditing</name>
    <message>
        <source>&quot;%1&quot; cannot be stored: names in the channel list hold Western European (Latin-1) characters only.</source>
        <translation>„%1” nie może zostać zapisane: nazwy na liście kanałów mogą zawierać tylko znaki zachodnioeuropejskie (Latin-1).</translation>
    </message>
</context>
<context>
    <name>NewChannelDialog</name>
    <message>
        <source>New Channel</source>
        <translation>Nowy kanał</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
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
        <translation>Kanał TV ma PID wideo</translation>
    </message>
    <message>
        <source>A radio channel has no video PID, and an audio or AC-3 PID</source>
        <translation>Kanał radiowy nie ma PID wideo, ma natomiast PID audio lub AC-3</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Rodzaj:</translation>
    </message>
    <message>
        <source>The channel is added at the end of its view with the next free number.</source>
        <translation>Kanał zostanie dodany na końcu swojego widoku z kolejnym wolnym numerem.</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Dodaj kanał</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>One of the &amp;file&apos;s:</source>
        <translation>Jeden z &amp;pliku:</translation>
    </message>
    <message>
        <source>Transponder of the file</source>
        <translation>Transponder z pliku</translation>
    </message>
    <message>
        <source>A ne&amp;w one:</source>
        <translation>No&amp;wy:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satelita:</translation>
    </message>
    <message>
        <source>Frequency (MHz):</source>
        <translation>Częstotliwość (MHz):</translation>
    </message>
    <message>
        <source>Symbol rate (kS/s):</source>
        <translation>Szybkość symboli (kS/s):</translation>
    </message>
    <message>
        <source>Polarisation:</source>
        <translation>Polaryzacja:</translation>
    </message>
    <message>
        <source>The file has no transponders yet</source>
        <translation>Plik nie ma jeszcze transponderów</translation>
    </message>
    <message>
        <source>The file has no satellite for a new transponder: add one on the Satellites page first</source>
        <translation>Plik nie ma satelity dla nowego transpondera: najpierw dodaj satelitę na stronie Satelity</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): the channel goes on one of the file&apos;s</source>
        <translation>Tabela transponderów jest pełna (%1 transponderów): kanał trafi na jeden z transponderów pliku</translation>
    </message>
    <message>
        <source>Service and PIDs</source>
        <translation>Usługa i PID-y</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>brak satelity</translation>
    </message>
    <message>
        <source>%1: %2  %3 MHz %4 %5</source>
        <translation>%1: %2  %3 MHz %4 %5</translation>
    </message>
    <message>
        <source>The file has this transponder already (number %1): the channel goes on it.</source>
        <translation>Plik ma już ten transponder (numer %1): kanał trafi na niego.</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes.</source>
        <translation>Lista kanałów jest pełna: zawiera %1 kanałów, tyle, ile przyjmuje odbiornik.</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): choose one of the file&apos;s.</source>
        <translation>Tabela transponderów jest pełna (%1 transponderów): wybierz jeden z transponderów pliku.</translation>
    </message>
    <message>
        <source>Choose one of the file&apos;s transponders.</source>
        <translation>Wybierz jeden z transponderów pliku.</translation>
    </message>
    <message>
        <source>Choose the new transponder&apos;s satellite.</source>
        <translation>Wybierz satelitę nowego transpondera.</translation>
    </message>
    <message>
        <source>The frequency is %1 to %2 MHz.</source>
        <translation>Częstotliwość wynosi od %1 do %2 MHz.</translation>
    </message>
    <message>
        <source>The symbol rate is %1 to %2 kS/s.</source>
        <translation>Szybkość symboli wynosi od %1 do %2 kS/s.</translation>
    </message>
    <message>
        <source>A TV channel needs a video PID.</source>
        <translation>Kanał TV wymaga PID wideo.</translation>
    </message>
    <message>
        <source>A radio channel has no video PID.</source>
        <translation>Kanał radiowy nie ma PID wideo.</translation>
    </message>
    <message>
        <source>A radio channel needs an audio or AC-3 PID.</source>
        <translation>Kanał radiowy wymaga PID audio lub AC-3.</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters.</source>
        <translation>Nazwa może mieć najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>A channel has the highest number, 65535: renumber the channels first.</source>
        <translation>Jeden z kanałów ma najwyższy numer, 65535: najpierw przenumeruj kanały.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore becomes the open list; Undo takes it back, and saving writes it to the file.</source>
        <translation>Kopie zapasowe %1, od najnowszej. Przywrócona kopia staje się otwartą listą; Cofnij ją wycofuje, a zapis zapisuje ją do pliku.</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Zachowano</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>What restoring changes</source>
        <translation>Co zmieni przywrócenie</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Nothing: the same as the open list</source>
        <translation>Nic: taka sama jak otwarta lista</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) back</source>
        <translation>
            <numerusform>%n kanał wraca</numerusform>
            <numerusform>%n kanały wracają</numerusform>
            <numerusform>%n kanałów wraca</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) gone</source>
        <translation>
            <numerusform>%n kanał znika</numerusform>
            <numerusform>%n kanały znikają</numerusform>
            <numerusform>%n kanałów znika</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) changed</source>
        <translation>
            <numerusform>%n kanał zmieniony</numerusform>
            <numerusform>%n kanały zmienione</numerusform>
            <numerusform>%n kanałów zmienionych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s) differ</source>
        <translation>
            <numerusform>%n satelita się różni</numerusform>
            <numerusform>%n satelity się różnią</numerusform>
            <numerusform>%n satelitów się różni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite list(s) differ</source>
        <translation>
            <numerusform>%n lista ulubionych się różni</numerusform>
            <numerusform>%n listy ulubionych się różnią</numerusform>
            <numerusform>%n list ulubionych się różni</numerusform>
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
        <translation>brak pozycji</translation>
    </message>
    <message>
        <source>%1  at %2  (line %3, transponders: %4)</source>
        <translation>%1  na %2  (wiersz %3, transpondery: %4)</translation>
    </message>
    <message>
        <source>No sat of %1 stands alone at the position of %2.
Import the transponders of this sat:</source>
        <translation>Żaden sat z %1 nie jest jedyny na pozycji %2.
Zaimportuj transpondery tego sat:</translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message>
        <source>&quot;%1&quot; is not a number of degrees.

Type the orbital position as a number such as 19.2 (with &quot;.&quot; or &quot;,&quot; before the tenths) and choose E or W beside it. The satellite is unchanged.</source>
        <translation>„%1” nie jest liczbą stopni.

Wpisz pozycję orbitalną jako liczbę, np. 19.2 (z „.” lub „,” przed częścią dziesiętną), i wybierz obok E lub W. Satelita nie został zmieniony.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; degrees is beyond the largest orbital position, 180.0 east or west.

The satellite is unchanged.</source>
        <translation>„%1” stopni przekracza największą pozycję orbitalną, 180.0 na wschód lub zachód.

Satelita nie został zmieniony.</translation>
    </message>
    <message>
        <source>the channel list already holds %1 satellites, as many as the receiver keeps</source>
        <translation>lista kanałów ma już %1 satelitów, tyle, ile przechowuje odbiornik</translation>
    </message>
    <message>
        <source>the channel list has no free satellite number left</source>
        <translation>na liście kanałów nie ma już wolnego numeru satelity</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: %2. Rename a satellite you do not use instead.</source>
        <translation>Nie można dodać „%1”: %2. Zamiast tego zmień nazwę satelity, którego nie używasz.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation>
            <numerusform>Nie można usunąć „%1”: używa go %n kanał.

Najpierw usuń te kanały.</numerusform>
            <numerusform>Nie można usunąć „%1”: używają go %n kanały.

Najpierw usuń te kanały.</numerusform>
            <numerusform>Nie można usunąć „%1”: używa go %n kanałów.

Najpierw usuń te kanały.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation>
            <numerusform>Nie można usunąć „%1”: wskazuje go %n transponder listy kanałów.</numerusform>
            <numerusform>Nie można usunąć „%1”: wskazują go %n transpondery listy kanałów.</numerusform>
            <numerusform>Nie można usunąć „%1”: wskazuje go %n transponderów listy kanałów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message>
        <source>  Select Satellite</source>
        <translation>  Wybierz satelitę</translation>
    </message>
    <message>
        <source>Choose Satellites ...</source>
        <translation>Wybierz satelity ...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>U&amp;suń</translation>
    </message>
    <message>
        <source>  Edit Satellite</source>
        <translation>  Edytuj satelitę</translation>
    </message>
    <message>
        <source>Satellite &amp;Name :</source>
        <translation>N&amp;azwa satelity :</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <source>&amp;Add  Satellite</source>
        <translation>&amp;Dodaj satelitę</translation>
    </message>
    <message>
        <source>&amp;Degree :</source>
        <translation>Stopn&amp;ie :</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>Z&amp;mień</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Usuń transponder</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodaj transponder</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Importuj transpondery...</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondery</translation>
    </message>
    <message>
        <source>The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, modulation and FEC, edited in place</source>
        <translation>Lista transponderów wybranego satelity: częstotliwość, szybkość symboli, polaryzacja, system, modulacja i FEC, edytowane w miejscu</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Choose, name, place, add or delete a satellite</source>
        <translation>Wybierz, nazwij, umieść, dodaj lub usuń satelitę</translation>
    </message>
    <message>
        <source>The satellite whose name, position and transponders are shown</source>
        <translation>Satelita, którego nazwa, pozycja i transpondery są pokazane</translation>
    </message>
    <message>
        <source>Delete satellite</source>
        <translation>Usuń satelitę</translation>
    </message>
    <message>
        <source>Deletes the chosen satellite with its transponders</source>
        <translation>Usuwa wybranego satelitę wraz z jego transponderami</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nazwa satelity</translation>
    </message>
    <message>
        <source>The name to rename the chosen satellite to, or to add a satellite by</source>
        <translation>Nowa nazwa wybranego satelity lub nazwa dodawanego satelity</translation>
    </message>
    <message>
        <source>Rename satellite</source>
        <translation>Zmień nazwę satelity</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the name typed</source>
        <translation>Nadaje wybranemu satelicie wpisaną nazwę</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Dodaj satelitę</translation>
    </message>
    <message>
        <source>Adds a satellite by the name and position typed</source>
        <translation>Dodaje satelitę o wpisanej nazwie i pozycji</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>The satellite&apos;s orbital position in degrees, 0.0 to 180.0</source>
        <translation>Pozycja orbitalna satelity w stopniach, od 0.0 do 180.0</translation>
    </message>
    <message>
        <source>East or west</source>
        <translation>Wschód lub zachód</translation>
    </message>
    <message>
        <source>Whether the position is east or west</source>
        <translation>Czy pozycja jest wschodnia, czy zachodnia</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>Zmień pozycję</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the position typed</source>
        <translation>Nadaje wybranemu satelicie wpisaną pozycję</translation>
    </message>
    <message>
        <source>Deletes the selected satellite with its transponder list.</source>
        <translation>Usuwa wybranego satelitę wraz z listą jego transponderów.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Najpierw otwórz listę kanałów.</translation>
    </message>
    <message>
        <source>There is no satellite to delete.</source>
        <translation>Nie ma satelity do usunięcia.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation>
            <numerusform>Zaimportowano %n transponder z %1</numerusform>
            <numerusform>Zaimportowano %n transpondery z %1</numerusform>
            <numerusform>Zaimportowano %n transponderów z %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add  Satellite</source>
        <translation>Dodaj satelitę</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Usuń satelitę</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Check before saving</source>
        <translation>Sprawdzenie przed zapisem</translation>
    </message>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation>
            <numerusform>Sprawdzenie znalazło %n rzecz do przejrzenia, zanim plik trafi do odbiornika:</numerusform>
            <numerusform>Sprawdzenie znalazło %n rzeczy do przejrzenia, zanim plik trafi do odbiornika:</numerusform>
            <numerusform>Sprawdzenie znalazło %n rzeczy do przejrzenia, zanim plik trafi do odbiornika:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway, or go back and mend them first?</source>
        <translation>Zapisać mimo to, czy wrócić i najpierw je poprawić?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Zapisz mimo to</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Wróć</translation>
    </message>
</context>
<context>
    <name>ScanImportDialog</name>
    <message>
        <source>Line</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Szybkość symboli</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Pol</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulacja</translation>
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
        <translation>Powód</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importuj transpondery</translation>
    </message>
    <message>
        <source>From %1 into %2</source>
        <translation>Z %1 do %2</translation>
    </message>
    <message>
        <source>To add</source>
        <translation>Do dodania</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>Już obecne</translation>
    </message>
    <message>
        <source>Cannot hold</source>
        <translation>Nie mieszczą się</translation>
    </message>
    <message>
        <source>Did not fit: %1 (a list holds at most %2 entries)</source>
        <translation>Nie zmieściły się: %1 (lista mieści najwyżej %2 pozycji)</translation>
    </message>
    <message>
        <source>Did not fit</source>
        <translation>Nie zmieściły się</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message>
        <source>The language applies at the next start of the editor.</source>
        <translation>Język zostanie zastosowany przy następnym uruchomieniu edytora.</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of every file a save replaces</source>
        <translation>&amp;Zachowuj kopię każdego pliku zastępowanego przy zapisie</translation>
    </message>
    <message>
        <source>The copies are kept in the backups folder and listed by &quot;Restore Backup...&quot;</source>
        <translation>Kopie są przechowywane w folderze backups i wyświetlane przez „Przywróć kopię zapasową...”</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Kopie zapasowe:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Channels in the view the Channels page shows</source>
        <translation>Kanały w widoku pokazywanym na stronie Kanały</translation>
    </message>
    <message>
        <source>Version of the open database file</source>
        <translation>Wersja otwartego pliku bazy danych</translation>
    </message>
    <message>
        <source>Transponders of the satellite chosen on the Satellite Transponders page</source>
        <translation>Transpondery satelity wybranego na stronie Satelity i transpondery</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation>
            <numerusform>%n kanał w widoku</numerusform>
            <numerusform>%n kanały w widoku</numerusform>
            <numerusform>%n kanałów w widoku</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1 file, saved as version %2</source>
        <translation>Plik w wersji %1, zapisany jako wersja %2</translation>
    </message>
    <message>
        <source>Version %1 file</source>
        <translation>Plik w wersji %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation>
            <numerusform>%1: %n transponder</numerusform>
            <numerusform>%1: %n transpondery</numerusform>
            <numerusform>%1: %n transponderów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Edit Channel</source>
        <translation>Edycja kanału</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Zmiana nazwy kanału</translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation>Edycja częstotliwości</translation>
    </message>
    <message>
        <source>Edit Symbol Rate</source>
        <translation>Edycja szybkości symboli</translation>
    </message>
    <message>
        <source>Edit Polarisation</source>
        <translation>Edycja polaryzacji</translation>
    </message>
    <message>
        <source>Edit CA</source>
        <translation>Edycja CA</translation>
    </message>
    <message>
        <source>Edit Video PID</source>
        <translation>Edycja PID wideo</translation>
    </message>
    <message>
        <source>Edit Audio PID</source>
        <translation>Edycja PID audio</translation>
    </message>
    <message>
        <source>Edit AC-3 PID</source>
        <translation>Edycja PID AC-3</translation>
    </message>
    <message>
        <source>Edit TTX PID</source>
        <translation>Edycja PID TTX</translation>
    </message>
    <message>
        <source>Edit PCR PID</source>
        <translation>Edycja PID PCR</translation>
    </message>
    <message>
        <source>Edit PMT PID</source>
        <translation>Edycja PID PMT</translation>
    </message>
    <message>
        <source>Edit Service ID</source>
        <translation>Edycja Service ID</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Zastosowanie kolejności</translation>
    </message>
    <message>
        <source>Add %1 Channels to Favorite</source>
        <translation>Dodanie kanałów (%1) do ulubionych</translation>
    </message>
    <message>
        <source>Remove %1 Channels from Favorite</source>
        <translation>Usunięcie kanałów (%1) z ulubionych</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Usunięcie listy</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Usunięcie satelity</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Dodanie do ulubionych</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>Usunięcie z ulubionych</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Przeniesienie kanału</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Usunięcie kanału</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Usunięcie kanałów</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodanie transpondera</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Usunięcie transpondera</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Dodanie satelity</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Zmiana nazwy satelity</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Zmiana pozycji</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Dodanie listy</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Zmiana nazwy listy</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Import transponderów</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Edycja transpondera</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>Edycja standardu</translation>
    </message>
    <message>
        <source>Edit Modulation</source>
        <translation>Edycja modulacji</translation>
    </message>
    <message>
        <source>Edit FEC</source>
        <translation>Edycja FEC</translation>
    </message>
    <message>
        <source>Edit Pilot</source>
        <translation>Edycja pilota</translation>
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
        <translation>&amp;Kanały</translation>
    </message>
    <message>
        <source>&amp;Satellite Transponders</source>
        <translation>Satelity i &amp;transpondery</translation>
    </message>
    <message>
        <source>DiSEqC 1.1</source>
        <translation>DiSEqC 1.1</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>&amp;Ulubione</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano %1</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
</context>
<context>
    <name>TMoveToForm</name>
    <message>
        <source>Move to</source>
        <translation>Przenieś do</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Nr kanału</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number. Type the row to move the channel to, for example 12.</source>
        <translation>„%1” nie jest numerem kanału. Wpisz wiersz, do którego przenieść kanał, np. 12.</translation>
    </message>
</context>
<context>
    <name>TransponderColumns</name>
    <message>
        <source>TP#</source>
        <translation>Nr TP</translation>
    </message>
    <message>
        <source>The entry&apos;s place in the satellite&apos;s transponder list</source>
        <translation>Miejsce pozycji na liście transponderów satelity</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz</source>
        <translation>Częstotliwość transpondera w MHz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Szybkość symboli</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s</source>
        <translation>Szybkość symboli transpondera w kS/s</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>Polarisation: H horizontal, V vertical</source>
        <translation>Polaryzacja: H pozioma, V pionowa</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>DVB-S or DVB-S2</source>
        <translation>DVB-S lub DVB-S2</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulacja</translation>
    </message>
    <message>
        <source>QPSK, or 8PSK with DVB-S2</source>
        <translation>QPSK lub 8PSK z DVB-S2</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The code rate of the forward error correction; the choices depend on standard and modulation</source>
        <translation>Współczynnik kodowania korekcji błędów FEC; dostępne wartości zależą od standardu i modulacji</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Whether the DVB-S2 signal carries pilot symbols</source>
        <translation>Czy sygnał DVB-S2 zawiera symbole pilota</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, od %2 do %3</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>Import Transponders</source>
        <translation>Importuj transpondery</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has lines that are no part of a tuning file:</source>
        <translation>„%1” zawiera wiersze, które nie należą do pliku strojenia:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... i %1 więcej</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Cannot read the tuning file &quot;%1&quot;: %2.
Nothing was imported.</source>
        <translation>Nie można odczytać pliku strojenia „%1”: %2.
Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>No transponders can be imported into %1: %2.</source>
        <translation>Nie można zaimportować transponderów do %1: %2.</translation>
    </message>
    <message>
        <source>%1, sat &quot;%2&quot;</source>
        <translation>%1, sat „%2”</translation>
    </message>
    <message>
        <source>The sat &quot;%1&quot; of &quot;%2&quot; has values this import does not know:</source>
        <translation>Sat „%1” z „%2” ma wartości, których ten import nie zna:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as satellites.xml:</source>
        <translation>Nie można odczytać „%1” jako satellites.xml:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sat.
Nothing was imported.</source>
        <translation>„%1” nie zawiera żadnego sat.
Nic nie zostało zaimportowane.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AddChannelCommand</name>
    <message>
        <source>New Channel</source>
        <translation>Nuovo canale</translation>
    </message>
</context>
<context>
    <name>AddChannelsCommand</name>
    <message>
        <source>Add Channels</source>
        <translation>Aggiungi canali</translation>
    </message>
</context>
<context>
    <name>AddChannelsDialog</name>
    <message>
        <source>4000 channels</source>
        <translation>4000 canali</translation>
    </message>
    <message>
        <source>600 transponders</source>
        <translation>600 transponder</translation>
    </message>
    <message>
        <source>256 satellites</source>
        <translation>256 satelliti</translation>
    </message>
    <message>
        <source>no number left</source>
        <translation>nessun numero libero</translation>
    </message>
    <message>
        <source>no transponder in its file</source>
        <translation>nessun transponder nel suo file</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Aggiungi canali</translation>
    </message>
    <message>
        <source>Tick the channels of &lt;b&gt;%1&lt;/b&gt; to add at the end of their views, with the next free numbers. Their transponders and satellites come along unless the open list has them.</source>
        <translation>Spunta i canali di &lt;b&gt;%1&lt;/b&gt; da aggiungere in fondo alle loro viste, con i prossimi numeri liberi. I loro transponder e satelliti vengono aggiunti con essi, a meno che la lista aperta non li abbia già.</translation>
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
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Find a name, service id or PID</source>
        <translation>Cerca un nome, Service ID o PID</translation>
    </message>
    <message>
        <source>Tick Shown</source>
        <translation>Spunta i mostrati</translation>
    </message>
    <message>
        <source>Tick the selected channels, or every channel shown when none is selected</source>
        <translation>Spunta i canali selezionati, o tutti i canali mostrati se nessuno è selezionato</translation>
    </message>
    <message>
        <source>Clear Shown</source>
        <translation>Togli la spunta ai mostrati</translation>
    </message>
    <message>
        <source>Favourite memberships too, into lists of the same name</source>
        <translation>Anche le appartenenze ai preferiti, nelle liste con lo stesso nome</translation>
    </message>
    <message>
        <source>Channels to add:</source>
        <translation>Canali da aggiungere:</translation>
    </message>
    <message>
        <source>Already present:</source>
        <translation>Già presenti:</translation>
    </message>
    <message>
        <source>Cannot add:</source>
        <translation>Impossibile aggiungere:</translation>
    </message>
    <message>
        <source>Transponders to add:</source>
        <translation>Transponder da aggiungere:</translation>
    </message>
    <message>
        <source>Satellites to add:</source>
        <translation>Satelliti da aggiungere:</translation>
    </message>
    <message>
        <source>Favourite lists to make:</source>
        <translation>Liste dei preferiti da creare:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n membership(s) find no room)</source>
        <translation>
            <numerusform>%1 (%n appartenenza non trova posto)</numerusform>
            <numerusform>%1 (%n appartenenze non trovano posto)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ApplyOrderDialog</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The reference has no favourite lists.</source>
        <translation>Il riferimento non ha liste dei preferiti.</translation>
    </message>
    <message>
        <source>No list of the reference has partners for all its members.</source>
        <translation>Nessuna lista del riferimento ha corrispondenze per tutti i suoi membri.</translation>
    </message>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation>
            <numerusform>Ripresa la lista %1: sostituisce la lista aperta con lo stesso numero, oppure viene aggiunta dopo l&apos;ultima.</numerusform>
            <numerusform>Riprese le liste %1: ognuna sostituisce la lista aperta con lo stesso numero, oppure viene aggiunta dopo l&apos;ultima.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation>
            <numerusform>
Esclusa, perché un membro qui non ha corrispondenza: lista %1.</numerusform>
            <numerusform>
Escluse, perché un membro qui non ha corrispondenza: liste %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Applica ordine</translation>
    </message>
    <message>
        <source>The channels take the order they have in &lt;b&gt;%1&lt;/b&gt; (%2); the open list has %3. Each view keeps the numbers it holds.</source>
        <translation>I canali prendono l&apos;ordine che hanno in &lt;b&gt;%1&lt;/b&gt; (%2); la lista aperta ha %3. Ogni vista mantiene i numeri che contiene.</translation>
    </message>
    <message>
        <source>Matched, take the reference&apos;s order:</source>
        <translation>Corrispondenti, prendono l&apos;ordine del riferimento:</translation>
    </message>
    <message>
        <source>New, follow in their current order:</source>
        <translation>Nuovi, seguono nel loro ordine attuale:</translation>
    </message>
    <message>
        <source>Gone, only in the reference:</source>
        <translation>Scomparsi, solo nel riferimento:</translation>
    </message>
    <message>
        <source>Take over the favourite lists whose members all match</source>
        <translation>Riprendi le liste dei preferiti i cui membri corrispondono tutti</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>ChannelAdding</name>
    <message>
        <source>&amp;New Channel...</source>
        <translation>&amp;Nuovo canale...</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes. Delete a channel to add another.</source>
        <translation>La lista dei canali è piena: contiene %1 canali, il massimo che il ricevitore accetta. Elimina un canale per aggiungerne un altro.</translation>
    </message>
    <message>
        <source>The file has neither a transponder nor a satellite for a channel: add a satellite on the Satellites page first.</source>
        <translation>Il file non ha né un transponder né un satellite per un canale: aggiungi prima un satellite nella pagina Satelliti.</translation>
    </message>
    <message>
        <source>Adds a channel with its service id and PIDs at the end of its view</source>
        <translation>Aggiunge un canale con il suo Service ID e i suoi PID in fondo alla sua vista</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nuovo canale</translation>
    </message>
</context>
<context>
    <name>ChannelCellEdit</name>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a whole number from %3 to %4; the channel is unchanged.</source>
        <translation>&quot;%1&quot; non è un numero. %2 accetta un numero intero da %3 a %4; il canale non è stato modificato.</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>Ch</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>The channel&apos;s place in this view; TV and radio channels are listed by channel number</source>
        <translation>La posizione del canale in questa vista; i canali TV e radio sono elencati per numero di canale</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferito</translation>
    </message>
    <message>
        <source>Ticked when the channel is in the favourite list chosen on the left</source>
        <translation>Spuntato quando il canale è nella lista dei preferiti scelta a sinistra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The channel&apos;s name as the receiver shows it, at most %1 characters</source>
        <translation>Il nome del canale come lo mostra il ricevitore, al massimo %1 caratteri</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>The number of the transponder that carries the channel</source>
        <translation>Il numero del transponder che trasmette il canale</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz, %1, shared by every channel on it</source>
        <translation>La frequenza del transponder in MHz, %1, comune a tutti i suoi canali</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s, %1</source>
        <translation>Il symbol rate del transponder in kS/s, %1</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarizzazione</translation>
    </message>
    <message>
        <source>The transponder&apos;s polarisation: H horizontal, V vertical</source>
        <translation>La polarizzazione del transponder: H orizzontale, V verticale</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>The channel&apos;s conditional-access value</source>
        <translation>Il valore di accesso condizionato del canale</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
    </message>
    <message>
        <source>Packet id of the video stream; a channel with one is a TV channel</source>
        <translation>Identificativo di pacchetto del flusso video; un canale che ne ha uno è un canale TV</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Packet id of the audio stream</source>
        <translation>Identificativo di pacchetto del flusso audio</translation>
    </message>
    <message>
        <source>AC-3 PID</source>
        <translation>PID AC-3</translation>
    </message>
    <message>
        <source>Packet id of the AC-3 (Dolby Digital) audio stream</source>
        <translation>Identificativo di pacchetto del flusso audio AC-3 (Dolby Digital)</translation>
    </message>
    <message>
        <source>TTX PID</source>
        <translation>PID TTX</translation>
    </message>
    <message>
        <source>Packet id of the teletext stream</source>
        <translation>Identificativo di pacchetto del flusso televideo</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Packet id of the programme clock reference</source>
        <translation>Identificativo di pacchetto del riferimento di clock del programma (PCR)</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PID PMT</translation>
    </message>
    <message>
        <source>Packet id of the programme map table</source>
        <translation>Identificativo di pacchetto della tabella di mappa del programma (PMT)</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service ID</translation>
    </message>
    <message>
        <source>The channel&apos;s service id in its transport stream</source>
        <translation>Il Service ID del canale nel suo transport stream</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Trova canali</translation>
    </message>
    <message>
        <source>Name, service id or PID of the channels to show</source>
        <translation>Nome, Service ID o PID dei canali da mostrare</translation>
    </message>
    <message>
        <source>Channels found</source>
        <translation>Canali trovati</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Chiudi la barra di ricerca</translation>
    </message>
    <message>
        <source>Name, service id or PID</source>
        <translation>Nome, Service ID o PID</translation>
    </message>
    <message>
        <source>Shows the channels whose name holds this text (in either case), or whose service id or a PID is this number. Esc closes the bar.</source>
        <translation>Mostra i canali il cui nome contiene questo testo (senza distinguere maiuscole e minuscole), o il cui Service ID o uno dei PID è questo numero. Esc chiude la barra.</translation>
    </message>
    <message>
        <source>Close the find bar and show every channel (Esc)</source>
        <translation>Chiudi la barra di ricerca e mostra tutti i canali (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>D&amp;uplicates</source>
        <translation>&amp;Duplicati</translation>
    </message>
    <message>
        <source>Shows only the channels that have a twin: the same service id on the same transponder (frequency within 2 MHz, the same polarisation and satellite position), twins next to each other</source>
        <translation>Mostra solo i canali che hanno un doppione: lo stesso Service ID sullo stesso transponder (frequenza entro 2 MHz, stessa polarizzazione e posizione del satellite), con i doppioni uno accanto all&apos;altro</translation>
    </message>
    <message>
        <source>Show duplicates only</source>
        <translation>Mostra solo i duplicati</translation>
    </message>
</context>
<context>
    <name>ChannelPrint</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <translation>Satellite</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Favourite list %1</source>
        <translation>Lista dei preferiti %1</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Canali radio</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Canali TV</translation>
    </message>
    <message>
        <source>No channels in this view.</source>
        <translation>Nessun canale in questa vista.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>  Channel Type</source>
        <translation>  Tipo di canale</translation>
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
        <translation>Pr&amp;eferiti</translation>
    </message>
    <message>
        <source>  Favorites</source>
        <translation>  Preferiti</translation>
    </message>
    <message>
        <source>Choose Satellites</source>
        <translation>Scegli i satelliti</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sposta canale</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>The channels of the chosen view with their transponder&apos;s tuning data: edit a cell in place, tick a favourite list, drag rows to reorder</source>
        <translation>I canali della vista scelta con i dati di sintonia del loro transponder: modifica una cella sul posto, spunta una lista dei preferiti, trascina le righe per riordinarle</translation>
    </message>
    <message>
        <source>Channel view</source>
        <translation>Vista dei canali</translation>
    </message>
    <message>
        <source>Which channels the grid shows</source>
        <translation>Quali canali mostra la griglia</translation>
    </message>
    <message>
        <source>Shows the TV channels</source>
        <translation>Mostra i canali TV</translation>
    </message>
    <message>
        <source>Shows the radio channels</source>
        <translation>Mostra i canali radio</translation>
    </message>
    <message>
        <source>Shows the channels of the favourite list chosen below</source>
        <translation>Mostra i canali della lista dei preferiti scelta sotto</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Lista dei preferiti</translation>
    </message>
    <message>
        <source>The list whose channels the grid ticks and the favourite view shows</source>
        <translation>La lista di cui la griglia spunta i canali e che la vista dei preferiti mostra</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 channels, as many as a list can. Remove one from it before you add another.</source>
        <translation>&quot;%1&quot; contiene già %2 canali, il massimo per una lista. Togline uno prima di aggiungerne un altro.</translation>
    </message>
    <message>
        <source>&amp;Find Channels...</source>
        <translation>&amp;Trova canali...</translation>
    </message>
    <message>
        <source>Renumber in This Order</source>
        <translation>Rinumera in questo ordine</translation>
    </message>
    <message>
        <source>Gives the channels shown the numbers they hold between them, in the order shown</source>
        <translation>Assegna ai canali mostrati i numeri che occupano tra loro, nell&apos;ordine mostrato</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Sposta canali</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is full at %2 channels: %3 of the %4 channels were added, %5 were not.</source>
        <translation>&quot;%1&quot; è piena con %2 canali: sono stati aggiunti %3 dei %4 canali, %5 no.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while the view is sorted by a column: &quot;Renumber in This Order&quot; gives the channels the order shown, and clicking the sorted title until its arrow goes shows the view&apos;s order.</source>
        <translation>Non si possono trascinare righe mentre la vista è ordinata per colonna: &quot;Rinumera in questo ordine&quot; dà ai canali l&apos;ordine mostrato, e facendo clic sul titolo ordinato finché la freccia scompare si torna all&apos;ordine della vista.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while only the duplicates are shown: click &quot;Duplicates&quot; again to see the view&apos;s order.</source>
        <translation>Non si possono trascinare righe mentre sono mostrati solo i duplicati: fai di nuovo clic su &quot;Duplicati&quot; per vedere l&apos;ordine della vista.</translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n canale</numerusform>
            <numerusform>%n canali</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Import Channel List</source>
        <translation>Importa lista dei canali</translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message>
        <source>No. %1 &quot;%2&quot;</source>
        <translation>N. %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <translation>%1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importa lista dei canali</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n riga</numerusform>
            <numerusform>%n righe</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2): %3 renumbered, %4 renamed, %5 with new PIDs, %6 with new favourite lists.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2): %3 rinumerati, %4 rinominati, %5 con nuovi PID, %6 con nuove liste dei preferiti.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numero</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>PID video</translation>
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
        <translation>PID televideo</translation>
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
        <translation>Lista dei preferiti %1 &quot;%2&quot;: %3 aggiunti</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 taken away</source>
        <translation>Lista dei preferiti %1 &quot;%2&quot;: %3 tolti</translation>
    </message>
    <message>
        <source>The sheet changes nothing.</source>
        <translation>Il foglio non cambia nulla.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Binary File(*.bin *.BIN);;All files (*)</source>
        <translation>File binario (*.bin *.BIN);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved.
Save them?</source>
        <translation>La lista dei canali contiene modifiche non salvate.
Salvarle?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here.

Overwrite it with this channel list and lose those changes, or save this channel list under another name?</source>
        <translation>%1 è stato modificato da un altro programma da quando è stato aperto o salvato qui.

Sovrascriverlo con questa lista dei canali perdendo quelle modifiche, o salvare questa lista dei canali con un altro nome?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Salva &amp;con nome</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>CSV File(*.csv);;All files (*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importa transponder</translation>
    </message>
    <message>
        <source>DVB-S tuning files (*)</source>
        <translation>File di sintonizzazione DVB-S (*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Applica ordine da</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All files (*)</source>
        <translation>File PDF (*.pdf);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importa lista dei canali</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>File CSV (*.csv *.CSV);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Add Channels From</source>
        <translation>Aggiungi canali da</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>&amp;Sposta alla posizione</translation>
    </message>
</context>
<context>
    <name>FavListColumns</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>The list&apos;s number</source>
        <translation>Il numero della lista</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Nome lista</translation>
    </message>
    <message>
        <source>The list&apos;s name, at most %1 characters</source>
        <translation>Il nome della lista, al massimo %1 caratteri</translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favourite lists</source>
        <translation>Liste dei preferiti</translation>
    </message>
    <message>
        <source>The favourite lists by number and name; edit a name in place</source>
        <translation>Le liste dei preferiti per numero e nome; modifica un nome sul posto</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Aggiungi lista</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Elimina lista</translation>
    </message>
    <message>
        <source>Adds a favourite list named &quot;Favorite N&quot;.</source>
        <translation>Aggiunge una lista dei preferiti di nome &quot;Favorite N&quot;.</translation>
    </message>
    <message>
        <source>A channel list holds at most %1 favourite lists.</source>
        <translation>Una lista dei canali contiene al massimo %1 liste dei preferiti.</translation>
    </message>
    <message>
        <source>Open a channel list first: its file keeps the favourite lists.</source>
        <translation>Apri prima una lista dei canali: il suo file contiene le liste dei preferiti.</translation>
    </message>
    <message>
        <source>Deletes the chosen list; its channels stay.</source>
        <translation>Elimina la lista scelta; i suoi canali restano.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Apri prima una lista dei canali.</translation>
    </message>
    <message>
        <source>There is no favourite list to delete.</source>
        <translation>Non c&apos;è nessuna lista dei preferiti da eliminare.</translation>
    </message>
    <message>
        <source>Click the list to delete first.</source>
        <translation>Fai prima clic sulla lista da eliminare.</translation>
    </message>
    <message>
        <source>Delete favourite list %1, &quot;%2&quot;?</source>
        <translation>Eliminare la lista dei preferiti %1, &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>

Its %1 stay in the channel list.</source>
        <translation>

I suoi canali (%1) restano nella lista dei canali.</translation>
    </message>
    <message>
        <source>
The lists after it move up one number.</source>
        <translation>
Le liste successive salgono di un numero.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Salva &amp;con nome</translation>
    </message>
    <message>
        <source>&amp;Apply Order From...</source>
        <translation>Applica &amp;ordine da...</translation>
    </message>
    <message>
        <source>Give the channels the order they have in another database file</source>
        <translation>Dai ai canali l&apos;ordine che hanno in un altro file di database</translation>
    </message>
    <message>
        <source>Export &amp;Channels...</source>
        <translation>Esporta ca&amp;nali...</translation>
    </message>
    <message>
        <source>Export &amp;Transponders...</source>
        <translation>Esporta &amp;transponder...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>%1

This file no longer exists, so it was taken off the list of recent files.</source>
        <translation>%1

Questo file non esiste più, perciò è stato tolto dall&apos;elenco dei file recenti.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Incorrect File

%1:
%2</source>
        <translation>File non valido

%1:
%2</translation>
    </message>
    <message>
        <source>%1 is a version-1 file: choose where to save the list in the newer layout</source>
        <translation>%1 è un file della versione 1: scegli dove salvare la lista nel formato più recente</translation>
    </message>
    <message>
        <source>The channel list could not be saved to %1:
%2

The file on disk is unchanged.</source>
        <translation>Impossibile salvare la lista dei canali in %1:
%2

Il file sul disco non è stato modificato.</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Applica ordine</translation>
    </message>
    <message>
        <source>The order could not be taken from %1:
%2

Nothing was changed.</source>
        <translation>Impossibile prendere l&apos;ordine da %1:
%2

Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Esporta canali</translation>
    </message>
    <message>
        <source>Export Transponders</source>
        <translation>Esporta transponder</translation>
    </message>
    <message>
        <source>The export could not be written to %1:
%2</source>
        <translation>Impossibile scrivere l&apos;esportazione in %1:
%2</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Ripristina &amp;versione salvata</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and load the file again from disk</source>
        <translation>Scarta le modifiche non salvate e ricarica il file dal disco</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Ripristina &amp;backup...</translation>
    </message>
    <message>
        <source>Choose a copy that an earlier save replaced and make it the open list, in one step to undo</source>
        <translation>Scegli una copia sostituita da un salvataggio precedente e rendila la lista aperta, in un solo passo annullabile</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Impossibile leggere: %1</translation>
    </message>
    <message>
        <source>Not a channel list: %1</source>
        <translation>Non è una lista dei canali: %1</translation>
    </message>
    <message>
        <source>The channel list was not saved to %1: a backup of the file it replaces could not be kept (%2).

The file on disk is unchanged. Backups can be turned off under Edit, Settings.</source>
        <translation>La lista dei canali non è stata salvata in %1: non è stato possibile conservare un backup del file che sostituisce (%2).

Il file sul disco non è stato modificato. I backup si possono disattivare in Modifica, Impostazioni.</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Ripristina versione salvata</translation>
    </message>
    <message>
        <source>Discard every unsaved change and load %1 again from disk?</source>
        <translation>Scartare tutte le modifiche non salvate e ricaricare %1 dal disco?</translation>
    </message>
    <message>
        <source>%1 could not be loaded again:
%2

Nothing was changed.</source>
        <translation>Impossibile ricaricare %1:
%2

Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>No backup of %1 has been kept yet: a save keeps one of the file it replaces.</source>
        <translation>Non è stato ancora conservato nessun backup di %1: ogni salvataggio ne conserva uno del file che sostituisce.</translation>
    </message>
    <message>
        <source>The backup of %1 from %2 could not be restored:
%3

Nothing was changed.</source>
        <translation>Impossibile ripristinare il backup di %1 del %2:
%3

Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Add C&amp;hannels From...</source>
        <translation>Aggiungi cana&amp;li da...</translation>
    </message>
    <message>
        <source>Copy channels of another database file into this one</source>
        <translation>Copia in questo file i canali di un altro file di database</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Esporta P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Import Channel List...</source>
        <translation>&amp;Importa lista dei canali...</translation>
    </message>
    <message>
        <source>Take the numbers, names, PIDs and favourite lists of an edited channel export</source>
        <translation>Riprendi numeri, nomi, PID e liste dei preferiti da un&apos;esportazione dei canali modificata</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Aggiungi canali</translation>
    </message>
    <message>
        <source>The channels could not be read from %1:
%2

Nothing was changed.</source>
        <translation>Impossibile leggere i canali da %1:
%2

Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Esporta PDF</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>Impossibile scrivere il PDF in %1:
%2</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importa lista dei canali</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>Impossibile leggere %1:
%2</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was changed: %n line(s) of the sheet are wrong.

%1</source>
        <translation>
            <numerusform>Non è stato modificato nulla: %n riga del foglio è errata.

%1</numerusform>
            <numerusform>Non è stato modificato nulla: %n righe del foglio sono errate.

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridSpinBox</name>
    <message>
        <source>%1 to %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; it takes %2, so %3 was entered.</source>
        <translation>&quot;%1&quot; non è un numero intero; accetta valori %2, quindi è stato inserito %3.</translation>
    </message>
    <message>
        <source>%1 is below %2; it takes %3, so %2 was entered.</source>
        <translation>%1 è inferiore a %2; accetta valori %3, quindi è stato inserito %2.</translation>
    </message>
    <message>
        <source>%1 is above %2; it takes %3, so %2 was entered.</source>
        <translation>%1 è superiore a %2; accetta valori %3, quindi è stato inserito %2.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guida utente</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Informazioni su &amp;Qt</translation>
    </message>
    <message>
        <source>About ORBITA-X Editor</source>
        <translation>Informazioni su ORBITA-X Editor</translation>
    </message>
    <message>
        <source>ORBITA-X Editor, version %1

Editor for the channel database of VELOX9 satellite receivers.

Running on Qt %2 (built with Qt %3).</source>
        <translation>ORBITA-X Editor, versione %1

Editor del database dei canali dei ricevitori satellitari VELOX9.

In esecuzione su Qt %2 (compilato con Qt %3).</translation>
    </message>
</context>
<context>
    <name>NameEditing</name>
    <message>
        <source>&quot;%1&quot; cannot be stored: names in the channel list hold Western European (Latin-1) characters only.</source>
        <translation>&quot;%1&quot; non può essere salvato: i nomi nella lista dei canali contengono solo caratteri dell&apos;Europa occidentale (Latin-1).</translation>
    </message>
</context>
<context>
    <name>NewChannelDialog</name>
    <message>
        <source>New Channel</source>
        <translation>Nuovo canale</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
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
        <translation>Un canale TV ha un PID video</translation>
    </message>
    <message>
        <source>A radio channel has no video PID, and an audio or AC-3 PID</source>
        <translation>Un canale radio non ha PID video, e ha un PID audio o AC-3</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>The channel is added at the end of its view with the next free number.</source>
        <translation>Il canale viene aggiunto in fondo alla sua vista con il prossimo numero libero.</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>One of the &amp;file&apos;s:</source>
        <translation>Uno del &amp;file:</translation>
    </message>
    <message>
        <source>Transponder of the file</source>
        <translation>Transponder del file</translation>
    </message>
    <message>
        <source>A ne&amp;w one:</source>
        <translation>Uno n&amp;uovo:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite:</translation>
    </message>
    <message>
        <source>Frequency (MHz):</source>
        <translation>Frequenza (MHz):</translation>
    </message>
    <message>
        <source>Symbol rate (kS/s):</source>
        <translation>Symbol rate (kS/s):</translation>
    </message>
    <message>
        <source>Polarisation:</source>
        <translation>Polarizzazione:</translation>
    </message>
    <message>
        <source>The file has no transponders yet</source>
        <translation>Il file non ha ancora transponder</translation>
    </message>
    <message>
        <source>The file has no satellite for a new transponder: add one on the Satellites page first</source>
        <translation>Il file non ha un satellite per un nuovo transponder: aggiungine prima uno nella pagina Satelliti</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): the channel goes on one of the file&apos;s</source>
        <translation>La tabella dei transponder è piena (%1 transponder): il canale va su uno di quelli del file</translation>
    </message>
    <message>
        <source>Service and PIDs</source>
        <translation>Servizio e PID</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>nessun satellite</translation>
    </message>
    <message>
        <source>%1: %2  %3 MHz %4 %5</source>
        <translation>%1: %2  %3 MHz %4 %5</translation>
    </message>
    <message>
        <source>The file has this transponder already (number %1): the channel goes on it.</source>
        <translation>Il file ha già questo transponder (numero %1): il canale va su di esso.</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes.</source>
        <translation>La lista dei canali è piena: contiene %1 canali, il massimo che il ricevitore accetta.</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): choose one of the file&apos;s.</source>
        <translation>La tabella dei transponder è piena (%1 transponder): scegline uno del file.</translation>
    </message>
    <message>
        <source>Choose one of the file&apos;s transponders.</source>
        <translation>Scegli uno dei transponder del file.</translation>
    </message>
    <message>
        <source>Choose the new transponder&apos;s satellite.</source>
        <translation>Scegli il satellite del nuovo transponder.</translation>
    </message>
    <message>
        <source>The frequency is %1 to %2 MHz.</source>
        <translation>La frequenza va da %1 a %2 MHz.</translation>
    </message>
    <message>
        <source>The symbol rate is %1 to %2 kS/s.</source>
        <translation>Il symbol rate va da %1 a %2 kS/s.</translation>
    </message>
    <message>
        <source>A TV channel needs a video PID.</source>
        <translation>Un canale TV richiede un PID video.</translation>
    </message>
    <message>
        <source>A radio channel has no video PID.</source>
        <translation>Un canale radio non ha PID video.</translation>
    </message>
    <message>
        <source>A radio channel needs an audio or AC-3 PID.</source>
        <translation>Un canale radio richiede un PID audio o AC-3.</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters.</source>
        <translation>Un nome contiene al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>A channel has the highest number, 65535: renumber the channels first.</source>
        <translation>Un canale ha già il numero più alto, 65535: rinumera prima i canali.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore becomes the open list; Undo takes it back, and saving writes it to the file.</source>
        <translation>Backup di %1, dal più recente. Quello che ripristini diventa la lista aperta; Annulla lo ritira, e il salvataggio lo scrive nel file.</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>What restoring changes</source>
        <translation>Cosa cambia il ripristino</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Nothing: the same as the open list</source>
        <translation>Nulla: uguale alla lista aperta</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) back</source>
        <translation>
            <numerusform>%n canale ritorna</numerusform>
            <numerusform>%n canali ritornano</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) gone</source>
        <translation>
            <numerusform>%n canale sparisce</numerusform>
            <numerusform>%n canali spariscono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) changed</source>
        <translation>
            <numerusform>%n canale modificato</numerusform>
            <numerusform>%n canali modificati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s) differ</source>
        <translation>
            <numerusform>%n satellite diverso</numerusform>
            <numerusform>%n satelliti diversi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite list(s) differ</source>
        <translation>
            <numerusform>%n lista dei preferiti diversa</numerusform>
            <numerusform>%n liste dei preferiti diverse</numerusform>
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
        <translation>nessuna posizione</translation>
    </message>
    <message>
        <source>%1  at %2  (line %3, transponders: %4)</source>
        <translation>%1  a %2  (riga %3, transponder: %4)</translation>
    </message>
    <message>
        <source>No sat of %1 stands alone at the position of %2.
Import the transponders of this sat:</source>
        <translation>Nessun sat di %1 è l&apos;unico alla posizione di %2.
Importa i transponder di questo sat:</translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message>
        <source>&quot;%1&quot; is not a number of degrees.

Type the orbital position as a number such as 19.2 (with &quot;.&quot; or &quot;,&quot; before the tenths) and choose E or W beside it. The satellite is unchanged.</source>
        <translation>&quot;%1&quot; non è un numero di gradi.

Inserisci la posizione orbitale come numero, per esempio 19.2 (con &quot;.&quot; o &quot;,&quot; prima dei decimi), e scegli E o W accanto. Il satellite non è stato modificato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; degrees is beyond the largest orbital position, 180.0 east or west.

The satellite is unchanged.</source>
        <translation>&quot;%1&quot; gradi supera la posizione orbitale massima, 180.0 est o ovest.

Il satellite non è stato modificato.</translation>
    </message>
    <message>
        <source>the channel list already holds %1 satellites, as many as the receiver keeps</source>
        <translation>la lista dei canali contiene già %1 satelliti, il massimo che il ricevitore conserva</translation>
    </message>
    <message>
        <source>the channel list has no free satellite number left</source>
        <translation>la lista dei canali non ha più numeri di satellite liberi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: %2. Rename a satellite you do not use instead.</source>
        <translation>&quot;%1&quot; non può essere aggiunto: %2. Rinomina invece un satellite che non usi.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation>
            <numerusform>&quot;%1&quot; non può essere eliminato: lo usa %n canale.

Elimina prima quel canale.</numerusform>
            <numerusform>&quot;%1&quot; non può essere eliminato: lo usano %n canali.

Elimina prima quei canali.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation>
            <numerusform>&quot;%1&quot; non può essere eliminato: %n transponder della lista dei canali vi fa riferimento.</numerusform>
            <numerusform>&quot;%1&quot; non può essere eliminato: %n transponder della lista dei canali vi fanno riferimento.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message>
        <source>  Select Satellite</source>
        <translation>  Seleziona satellite</translation>
    </message>
    <message>
        <source>Choose Satellites ...</source>
        <translation>Scegli i satelliti ...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>  Edit Satellite</source>
        <translation>  Modifica satellite</translation>
    </message>
    <message>
        <source>Satellite &amp;Name :</source>
        <translation>&amp;Nome satellite:</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Rin&amp;omina</translation>
    </message>
    <message>
        <source>&amp;Add  Satellite</source>
        <translation>A&amp;ggiungi satellite</translation>
    </message>
    <message>
        <source>&amp;Degree :</source>
        <translation>Gra&amp;di:</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>Cam&amp;bia</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Importa transponder...</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, modulation and FEC, edited in place</source>
        <translation>L&apos;elenco dei transponder del satellite scelto: frequenza, symbol rate, polarizzazione, standard, modulazione e FEC, modificabili sul posto</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Choose, name, place, add or delete a satellite</source>
        <translation>Scegli, denomina, posiziona, aggiungi o elimina un satellite</translation>
    </message>
    <message>
        <source>The satellite whose name, position and transponders are shown</source>
        <translation>Il satellite di cui sono mostrati nome, posizione e transponder</translation>
    </message>
    <message>
        <source>Delete satellite</source>
        <translation>Elimina satellite</translation>
    </message>
    <message>
        <source>Deletes the chosen satellite with its transponders</source>
        <translation>Elimina il satellite scelto con i suoi transponder</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nome del satellite</translation>
    </message>
    <message>
        <source>The name to rename the chosen satellite to, or to add a satellite by</source>
        <translation>Il nuovo nome del satellite scelto, o il nome con cui aggiungere un satellite</translation>
    </message>
    <message>
        <source>Rename satellite</source>
        <translation>Rinomina satellite</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the name typed</source>
        <translation>Assegna al satellite scelto il nome digitato</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Adds a satellite by the name and position typed</source>
        <translation>Aggiunge un satellite con il nome e la posizione digitati</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>The satellite&apos;s orbital position in degrees, 0.0 to 180.0</source>
        <translation>La posizione orbitale del satellite in gradi, da 0.0 a 180.0</translation>
    </message>
    <message>
        <source>East or west</source>
        <translation>Est o ovest</translation>
    </message>
    <message>
        <source>Whether the position is east or west</source>
        <translation>Se la posizione è a est o a ovest</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>Cambia posizione</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the position typed</source>
        <translation>Assegna al satellite scelto la posizione digitata</translation>
    </message>
    <message>
        <source>Deletes the selected satellite with its transponder list.</source>
        <translation>Elimina il satellite selezionato con il suo elenco di transponder.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Apri prima una lista dei canali.</translation>
    </message>
    <message>
        <source>There is no satellite to delete.</source>
        <translation>Non c&apos;è nessun satellite da eliminare.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation>
            <numerusform>Importato %n transponder da %1</numerusform>
            <numerusform>Importati %n transponder da %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add  Satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Elimina satellite</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Check before saving</source>
        <translation>Controllo prima del salvataggio</translation>
    </message>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation>
            <numerusform>Il controllo ha trovato %n punto da verificare prima che il file vada al ricevitore:</numerusform>
            <numerusform>Il controllo ha trovato %n punti da verificare prima che il file vada al ricevitore:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway, or go back and mend them first?</source>
        <translation>Salvare comunque, o tornare indietro e correggerli prima?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Salva comunque</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Torna indietro</translation>
    </message>
</context>
<context>
    <name>ScanImportDialog</name>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbol rate</translation>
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
        <translation>Modulazione</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importa transponder</translation>
    </message>
    <message>
        <source>From %1 into %2</source>
        <translation>Da %1 in %2</translation>
    </message>
    <message>
        <source>To add</source>
        <translation>Da aggiungere</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>Già presenti</translation>
    </message>
    <message>
        <source>Cannot hold</source>
        <translation>Non supportati</translation>
    </message>
    <message>
        <source>Did not fit: %1 (a list holds at most %2 entries)</source>
        <translation>Senza spazio: %1 (una lista contiene al massimo %2 voci)</translation>
    </message>
    <message>
        <source>Did not fit</source>
        <translation>Senza spazio</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message>
        <source>The language applies at the next start of the editor.</source>
        <translation>La lingua si applica al prossimo avvio dell&apos;editor.</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of every file a save replaces</source>
        <translation>&amp;Conserva una copia di ogni file sostituito da un salvataggio</translation>
    </message>
    <message>
        <source>The copies are kept in the backups folder and listed by &quot;Restore Backup...&quot;</source>
        <translation>Le copie sono conservate nella cartella dei backup ed elencate da &quot;Ripristina backup...&quot;</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Backup:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Channels in the view the Channels page shows</source>
        <translation>Canali della vista mostrata nella pagina Canali</translation>
    </message>
    <message>
        <source>Version of the open database file</source>
        <translation>Versione del file di database aperto</translation>
    </message>
    <message>
        <source>Transponders of the satellite chosen on the Satellite Transponders page</source>
        <translation>Transponder del satellite scelto nella pagina Satelliti e transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation>
            <numerusform>%n canale nella vista</numerusform>
            <numerusform>%n canali nella vista</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1 file, saved as version %2</source>
        <translation>File della versione %1, salvato come versione %2</translation>
    </message>
    <message>
        <source>Version %1 file</source>
        <translation>File della versione %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation>
            <numerusform>%1: %n transponder</numerusform>
            <numerusform>%1: %n transponder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Edit Channel</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Rinomina canale</translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation>Modifica frequenza</translation>
    </message>
    <message>
        <source>Edit Symbol Rate</source>
        <translation>Modifica symbol rate</translation>
    </message>
    <message>
        <source>Edit Polarisation</source>
        <translation>Modifica polarizzazione</translation>
    </message>
    <message>
        <source>Edit CA</source>
        <translation>Modifica CA</translation>
    </message>
    <message>
        <source>Edit Video PID</source>
        <translation>Modifica PID video</translation>
    </message>
    <message>
        <source>Edit Audio PID</source>
        <translation>Modifica PID audio</translation>
    </message>
    <message>
        <source>Edit AC-3 PID</source>
        <translation>Modifica PID AC-3</translation>
    </message>
    <message>
        <source>Edit TTX PID</source>
        <translation>Modifica PID TTX</translation>
    </message>
    <message>
        <source>Edit PCR PID</source>
        <translation>Modifica PID PCR</translation>
    </message>
    <message>
        <source>Edit PMT PID</source>
        <translation>Modifica PID PMT</translation>
    </message>
    <message>
        <source>Edit Service ID</source>
        <translation>Modifica Service ID</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Applica ordine</translation>
    </message>
    <message>
        <source>Add %1 Channels to Favorite</source>
        <translation>Aggiungi %1 canali ai preferiti</translation>
    </message>
    <message>
        <source>Remove %1 Channels from Favorite</source>
        <translation>Rimuovi %1 canali dai preferiti</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Elimina lista</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Elimina satellite</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>Rimuovi dai preferiti</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sposta canale</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Elimina canali</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Aggiungi satellite</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Rinomina satellite</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Cambia posizione</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Aggiungi lista</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Rinomina lista</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importa transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>Modifica standard</translation>
    </message>
    <message>
        <source>Edit Modulation</source>
        <translation>Modifica modulazione</translation>
    </message>
    <message>
        <source>Edit FEC</source>
        <translation>Modifica FEC</translation>
    </message>
    <message>
        <source>Edit Pilot</source>
        <translation>Modifica pilota</translation>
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
        <translation>&amp;Canali</translation>
    </message>
    <message>
        <source>&amp;Satellite Transponders</source>
        <translation>&amp;Satelliti e transponder</translation>
    </message>
    <message>
        <source>DiSEqC 1.1</source>
        <translation>DiSEqC 1.1</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>&amp;Preferiti</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
</context>
<context>
    <name>TMoveToForm</name>
    <message>
        <source>Move to</source>
        <translation>Sposta alla posizione</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>N. canale</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number. Type the row to move the channel to, for example 12.</source>
        <translation>&quot;%1&quot; non è un numero di canale. Digita la riga in cui spostare il canale, per esempio 12.</translation>
    </message>
</context>
<context>
    <name>TransponderColumns</name>
    <message>
        <source>TP#</source>
        <translation>N. TP</translation>
    </message>
    <message>
        <source>The entry&apos;s place in the satellite&apos;s transponder list</source>
        <translation>La posizione della voce nell&apos;elenco dei transponder del satellite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz</source>
        <translation>La frequenza del transponder in MHz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s</source>
        <translation>Il symbol rate del transponder in kS/s</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarizzazione</translation>
    </message>
    <message>
        <source>Polarisation: H horizontal, V vertical</source>
        <translation>Polarizzazione: H orizzontale, V verticale</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>DVB-S or DVB-S2</source>
        <translation>DVB-S o DVB-S2</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulazione</translation>
    </message>
    <message>
        <source>QPSK, or 8PSK with DVB-S2</source>
        <translation>QPSK, o 8PSK con DVB-S2</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The code rate of the forward error correction; the choices depend on standard and modulation</source>
        <translation>Il code rate della correzione d&apos;errore (FEC); le scelte dipendono da standard e modulazione</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilota</translation>
    </message>
    <message>
        <source>Whether the DVB-S2 signal carries pilot symbols</source>
        <translation>Se il segnale DVB-S2 contiene simboli pilota</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, da %2 a %3</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>Import Transponders</source>
        <translation>Importa transponder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has lines that are no part of a tuning file:</source>
        <translation>&quot;%1&quot; ha righe che non appartengono a un file di sintonizzazione:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... e altri %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Cannot read the tuning file &quot;%1&quot;: %2.
Nothing was imported.</source>
        <translation>Impossibile leggere il file di sintonizzazione &quot;%1&quot;: %2.
Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>No transponders can be imported into %1: %2.</source>
        <translation>Nessun transponder può essere importato in %1: %2.</translation>
    </message>
    <message>
        <source>%1, sat &quot;%2&quot;</source>
        <translation>%1, sat &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The sat &quot;%1&quot; of &quot;%2&quot; has values this import does not know:</source>
        <translation>Il sat &quot;%1&quot; di &quot;%2&quot; ha valori che questa importazione non conosce:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as satellites.xml:</source>
        <translation>Impossibile leggere &quot;%1&quot; come satellites.xml:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sat.
Nothing was imported.</source>
        <translation>&quot;%1&quot; non contiene nessun sat.
Non è stato importato nulla.</translation>
    </message>
</context>
</TS>

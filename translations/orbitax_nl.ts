<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AddChannelCommand</name>
    <message>
        <source>New Channel</source>
        <translation>Nieuwe zender</translation>
    </message>
</context>
<context>
    <name>AddChannelsCommand</name>
    <message>
        <source>Add Channels</source>
        <translation>Zenders toevoegen</translation>
    </message>
</context>
<context>
    <name>AddChannelsDialog</name>
    <message>
        <source>4000 channels</source>
        <translation>4000 zenders</translation>
    </message>
    <message>
        <source>600 transponders</source>
        <translation>600 transponders</translation>
    </message>
    <message>
        <source>256 satellites</source>
        <translation>256 satellieten</translation>
    </message>
    <message>
        <source>no number left</source>
        <translation>geen nummer meer vrij</translation>
    </message>
    <message>
        <source>no transponder in its file</source>
        <translation>geen transponder in het bestand</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Zenders toevoegen</translation>
    </message>
    <message>
        <source>Tick the channels of &lt;b&gt;%1&lt;/b&gt; to add at the end of their views, with the next free numbers. Their transponders and satellites come along unless the open list has them.</source>
        <translation>Vink de zenders van &lt;b&gt;%1&lt;/b&gt; aan die aan het eind van hun weergave moeten worden toegevoegd, met de eerstvolgende vrije nummers. Hun transponders en satellieten komen mee, tenzij de geopende lijst ze al heeft.</translation>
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
        <translation>Zoek een naam, service-ID of PID</translation>
    </message>
    <message>
        <source>Tick Shown</source>
        <translation>Getoonde aanvinken</translation>
    </message>
    <message>
        <source>Tick the selected channels, or every channel shown when none is selected</source>
        <translation>Vinkt de geselecteerde zenders aan, of alle getoonde zenders als er geen is geselecteerd</translation>
    </message>
    <message>
        <source>Clear Shown</source>
        <translation>Getoonde uitvinken</translation>
    </message>
    <message>
        <source>Favourite memberships too, into lists of the same name</source>
        <translation>Ook het lidmaatschap van favorietenlijsten, in lijsten met dezelfde naam</translation>
    </message>
    <message>
        <source>Channels to add:</source>
        <translation>Toe te voegen zenders:</translation>
    </message>
    <message>
        <source>Already present:</source>
        <translation>Al aanwezig:</translation>
    </message>
    <message>
        <source>Cannot add:</source>
        <translation>Kan niet worden toegevoegd:</translation>
    </message>
    <message>
        <source>Transponders to add:</source>
        <translation>Toe te voegen transponders:</translation>
    </message>
    <message>
        <source>Satellites to add:</source>
        <translation>Toe te voegen satellieten:</translation>
    </message>
    <message>
        <source>Favourite lists to make:</source>
        <translation>Aan te maken favorietenlijsten:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n membership(s) find no room)</source>
        <translation>
            <numerusform>%1 (voor %n lidmaatschap is geen plaats)</numerusform>
            <numerusform>%1 (voor %n lidmaatschappen is geen plaats)</numerusform>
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
        <translation>De referentie heeft geen favorietenlijsten.</translation>
    </message>
    <message>
        <source>No list of the reference has partners for all its members.</source>
        <translation>Geen enkele lijst van de referentie heeft voor al haar leden een tegenhanger.</translation>
    </message>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation>
            <numerusform>Overgenomen: lijst %1; die vervangt de open lijst met hetzelfde nummer, of wordt na de laatste toegevoegd.</numerusform>
            <numerusform>Overgenomen: lijsten %1; elke lijst vervangt de open lijst met hetzelfde nummer, of wordt na de laatste toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation>
            <numerusform>
Weggelaten, omdat een lid hier geen tegenhanger heeft: lijst %1.</numerusform>
            <numerusform>
Weggelaten, omdat een lid hier geen tegenhanger heeft: lijsten %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Volgorde toepassen</translation>
    </message>
    <message>
        <source>The channels take the order they have in &lt;b&gt;%1&lt;/b&gt; (%2); the open list has %3. Each view keeps the numbers it holds.</source>
        <translation>De zenders krijgen de volgorde die ze in &lt;b&gt;%1&lt;/b&gt; hebben (%2); de open lijst heeft %3. Elke weergave behoudt de nummers die ze bevat.</translation>
    </message>
    <message>
        <source>Matched, take the reference&apos;s order:</source>
        <translation>Overeenkomend, krijgen de volgorde van de referentie:</translation>
    </message>
    <message>
        <source>New, follow in their current order:</source>
        <translation>Nieuw, volgen in hun huidige volgorde:</translation>
    </message>
    <message>
        <source>Gone, only in the reference:</source>
        <translation>Verdwenen, alleen in de referentie:</translation>
    </message>
    <message>
        <source>Take over the favourite lists whose members all match</source>
        <translation>De favorietenlijsten overnemen waarvan alle leden overeenkomen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>ChannelAdding</name>
    <message>
        <source>&amp;New Channel...</source>
        <translation>&amp;Nieuwe zender...</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes. Delete a channel to add another.</source>
        <translation>De zenderlijst is vol: ze bevat %1 zenders, zoveel als de ontvanger aankan. Verwijder een zender om een andere toe te voegen.</translation>
    </message>
    <message>
        <source>The file has neither a transponder nor a satellite for a channel: add a satellite on the Satellites page first.</source>
        <translation>Het bestand heeft geen transponder en geen satelliet voor een zender: voeg eerst een satelliet toe op de pagina Satellieten.</translation>
    </message>
    <message>
        <source>Adds a channel with its service id and PIDs at the end of its view</source>
        <translation>Voegt een zender met zijn service-ID en PID&apos;s toe aan het eind van zijn weergave</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nieuwe zender</translation>
    </message>
</context>
<context>
    <name>ChannelCellEdit</name>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a whole number from %3 to %4; the channel is unchanged.</source>
        <translation>&quot;%1&quot; is geen getal. %2 accepteert een geheel getal van %3 tot %4; de zender is niet gewijzigd.</translation>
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
        <translation>De plaats van de zender in deze weergave; tv- en radiozenders staan op volgorde van zendernummer</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriet</translation>
    </message>
    <message>
        <source>Ticked when the channel is in the favourite list chosen on the left</source>
        <translation>Aangevinkt als de zender in de links gekozen favorietenlijst staat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>The channel&apos;s name as the receiver shows it, at most %1 characters</source>
        <translation>De naam van de zender zoals de ontvanger die toont, hoogstens %1 tekens</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>The number of the transponder that carries the channel</source>
        <translation>Het nummer van de transponder die de zender uitzendt</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz, %1, shared by every channel on it</source>
        <translation>De frequentie van de transponder in MHz, %1, gedeeld door alle zenders erop</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symboolsnelheid</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s, %1</source>
        <translation>De symboolsnelheid van de transponder in kS/s, %1</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisatie</translation>
    </message>
    <message>
        <source>The transponder&apos;s polarisation: H horizontal, V vertical</source>
        <translation>De polarisatie van de transponder: H horizontaal, V verticaal</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>The channel&apos;s conditional-access value</source>
        <translation>De conditional-access-waarde van de zender</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Packet id of the video stream; a channel with one is a TV channel</source>
        <translation>Pakket-ID van de videostream; een zender met een video-PID is een tv-zender</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Packet id of the audio stream</source>
        <translation>Pakket-ID van de audiostream</translation>
    </message>
    <message>
        <source>AC-3 PID</source>
        <translation>AC-3-PID</translation>
    </message>
    <message>
        <source>Packet id of the AC-3 (Dolby Digital) audio stream</source>
        <translation>Pakket-ID van de AC-3-audiostream (Dolby Digital)</translation>
    </message>
    <message>
        <source>TTX PID</source>
        <translation>TTX-PID</translation>
    </message>
    <message>
        <source>Packet id of the teletext stream</source>
        <translation>Pakket-ID van de teletekststream</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>Packet id of the programme clock reference</source>
        <translation>Pakket-ID van de programmaklokreferentie (PCR)</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT-PID</translation>
    </message>
    <message>
        <source>Packet id of the programme map table</source>
        <translation>Pakket-ID van de programmatabel (PMT)</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>The channel&apos;s service id in its transport stream</source>
        <translation>De service-ID van de zender in zijn transportstream</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Zenders zoeken</translation>
    </message>
    <message>
        <source>Name, service id or PID of the channels to show</source>
        <translation>Naam, service-ID of PID van de zenders die getoond worden</translation>
    </message>
    <message>
        <source>Channels found</source>
        <translation>Gevonden zenders</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Zoekbalk sluiten</translation>
    </message>
    <message>
        <source>Name, service id or PID</source>
        <translation>Naam, service-ID of PID</translation>
    </message>
    <message>
        <source>Shows the channels whose name holds this text (in either case), or whose service id or a PID is this number. Esc closes the bar.</source>
        <translation>Toont de zenders waarvan de naam deze tekst bevat (hoofdletterongevoelig), of waarvan de service-ID of een PID dit getal is. Esc sluit de balk.</translation>
    </message>
    <message>
        <source>Close the find bar and show every channel (Esc)</source>
        <translation>Zoekbalk sluiten en alle zenders tonen (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>D&amp;uplicates</source>
        <translation>&amp;Duplicaten</translation>
    </message>
    <message>
        <source>Shows only the channels that have a twin: the same service id on the same transponder (frequency within 2 MHz, the same polarisation and satellite position), twins next to each other</source>
        <translation>Toont alleen de zenders die een dubbele hebben: dezelfde service-ID op dezelfde transponder (frequentie binnen 2 MHz, dezelfde polarisatie en satellietpositie), met de dubbele zenders naast elkaar</translation>
    </message>
    <message>
        <source>Show duplicates only</source>
        <translation>Alleen duplicaten tonen</translation>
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
        <translation>Naam</translation>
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
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Favourite list %1</source>
        <translation>Favorietenlijst %1</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Radiozenders</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Tv-zenders</translation>
    </message>
    <message>
        <source>No channels in this view.</source>
        <translation>Geen zenders in deze weergave.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>  Channel Type</source>
        <translation>  Zendertype</translation>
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
        <translation>Fav&amp;orieten</translation>
    </message>
    <message>
        <source>  Favorites</source>
        <translation>  Favorieten</translation>
    </message>
    <message>
        <source>Choose Satellites</source>
        <translation>Satellieten kiezen</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Zender verwijderen</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Zender verplaatsen</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Zenders</translation>
    </message>
    <message>
        <source>The channels of the chosen view with their transponder&apos;s tuning data: edit a cell in place, tick a favourite list, drag rows to reorder</source>
        <translation>De zenders van de gekozen weergave met de afstemgegevens van hun transponder: bewerk een cel ter plekke, vink een favorietenlijst aan, sleep rijen om ze te herschikken</translation>
    </message>
    <message>
        <source>Channel view</source>
        <translation>Zenderweergave</translation>
    </message>
    <message>
        <source>Which channels the grid shows</source>
        <translation>Welke zenders het raster toont</translation>
    </message>
    <message>
        <source>Shows the TV channels</source>
        <translation>Toont de tv-zenders</translation>
    </message>
    <message>
        <source>Shows the radio channels</source>
        <translation>Toont de radiozenders</translation>
    </message>
    <message>
        <source>Shows the channels of the favourite list chosen below</source>
        <translation>Toont de zenders van de hieronder gekozen favorietenlijst</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Favorietenlijst</translation>
    </message>
    <message>
        <source>The list whose channels the grid ticks and the favourite view shows</source>
        <translation>De lijst waarvan het raster de zenders aanvinkt en die de favorietenweergave toont</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoriet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 channels, as many as a list can. Remove one from it before you add another.</source>
        <translation>&quot;%1&quot; bevat al %2 zenders, het maximum voor een lijst. Verwijder er een voordat je een andere toevoegt.</translation>
    </message>
    <message>
        <source>&amp;Find Channels...</source>
        <translation>&amp;Zenders zoeken...</translation>
    </message>
    <message>
        <source>Renumber in This Order</source>
        <translation>Hernummeren in deze volgorde</translation>
    </message>
    <message>
        <source>Gives the channels shown the numbers they hold between them, in the order shown</source>
        <translation>Geeft de getoonde zenders de nummers die ze samen innemen, in de getoonde volgorde</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Zenders verplaatsen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is full at %2 channels: %3 of the %4 channels were added, %5 were not.</source>
        <translation>&quot;%1&quot; is vol met %2 zenders: %3 van de %4 zenders zijn toegevoegd, %5 niet.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while the view is sorted by a column: &quot;Renumber in This Order&quot; gives the channels the order shown, and clicking the sorted title until its arrow goes shows the view&apos;s order.</source>
        <translation>Rijen kunnen niet worden gesleept zolang de weergave op een kolom is gesorteerd: &quot;Hernummeren in deze volgorde&quot; geeft de zenders de getoonde volgorde, en op de gesorteerde kolomtitel klikken tot de pijl verdwijnt toont weer de volgorde van de weergave.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while only the duplicates are shown: click &quot;Duplicates&quot; again to see the view&apos;s order.</source>
        <translation>Rijen kunnen niet worden versleept zolang alleen de duplicaten worden getoond: klik nogmaals op &quot;Duplicaten&quot; om de volgorde van de weergave te zien.</translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n zender</numerusform>
            <numerusform>%n zenders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Import Channel List</source>
        <translation>Zenderlijst importeren</translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message>
        <source>No. %1 &quot;%2&quot;</source>
        <translation>Nr. %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <translation>%1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Zenderlijst importeren</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n rij</numerusform>
            <numerusform>%n rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2): %3 renumbered, %4 renamed, %5 with new PIDs, %6 with new favourite lists.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2): %3 hernummerd, %4 hernoemd, %5 met nieuwe PID&apos;s, %6 met nieuwe favorietenlijsten.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nummer</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>video-PID</translation>
    </message>
    <message>
        <source>audio PID</source>
        <translation>audio-PID</translation>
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
        <translation>teletekst-PID</translation>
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
        <translation>Favorietenlijst %1 &quot;%2&quot;: %3 toegevoegd</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 taken away</source>
        <translation>Favorietenlijst %1 &quot;%2&quot;: %3 verwijderd</translation>
    </message>
    <message>
        <source>The sheet changes nothing.</source>
        <translation>Het blad verandert niets.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Binary File(*.bin *.BIN);;All files (*)</source>
        <translation>Binair bestand (*.bin *.BIN);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved.
Save them?</source>
        <translation>De zenderlijst heeft wijzigingen die niet zijn opgeslagen.
Wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here.

Overwrite it with this channel list and lose those changes, or save this channel list under another name?</source>
        <translation>%1 is door een ander programma gewijzigd sinds het hier werd geopend of opgeslagen.

Het overschrijven met deze zenderlijst en die wijzigingen verliezen, of deze zenderlijst onder een andere naam opslaan?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overschrijven</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Opslaan &amp;als</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>CSV File(*.csv);;All files (*)</source>
        <translation>CSV-bestand (*.csv);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponders importeren</translation>
    </message>
    <message>
        <source>DVB-S tuning files (*)</source>
        <translation>DVB-S-afstembestanden (*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Volgorde toepassen uit</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All files (*)</source>
        <translation>PDF-bestand (*.pdf);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Zenderlijst importeren</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>CSV-bestanden (*.csv *.CSV);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Add Channels From</source>
        <translation>Zenders toevoegen uit</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Instellingen...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>Ver&amp;plaatsen naar</translation>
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
        <translation>Het nummer van de lijst</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Lijstnaam</translation>
    </message>
    <message>
        <source>The list&apos;s name, at most %1 characters</source>
        <translation>De naam van de lijst, hoogstens %1 tekens</translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favourite lists</source>
        <translation>Favorietenlijsten</translation>
    </message>
    <message>
        <source>The favourite lists by number and name; edit a name in place</source>
        <translation>De favorietenlijsten op nummer en naam; bewerk een naam ter plekke</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Lijst toevoegen</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Lijst verwijderen</translation>
    </message>
    <message>
        <source>Adds a favourite list named &quot;Favorite N&quot;.</source>
        <translation>Voegt een favorietenlijst toe met de naam &quot;Favorite N&quot;.</translation>
    </message>
    <message>
        <source>A channel list holds at most %1 favourite lists.</source>
        <translation>Een zenderlijst bevat hoogstens %1 favorietenlijsten.</translation>
    </message>
    <message>
        <source>Open a channel list first: its file keeps the favourite lists.</source>
        <translation>Open eerst een zenderlijst: het bestand ervan bevat de favorietenlijsten.</translation>
    </message>
    <message>
        <source>Deletes the chosen list; its channels stay.</source>
        <translation>Verwijdert de gekozen lijst; de zenders ervan blijven.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Open eerst een zenderlijst.</translation>
    </message>
    <message>
        <source>There is no favourite list to delete.</source>
        <translation>Er is geen favorietenlijst om te verwijderen.</translation>
    </message>
    <message>
        <source>Click the list to delete first.</source>
        <translation>Klik eerst op de lijst die je wilt verwijderen.</translation>
    </message>
    <message>
        <source>Delete favourite list %1, &quot;%2&quot;?</source>
        <translation>Favorietenlijst %1, &quot;%2&quot;, verwijderen?</translation>
    </message>
    <message>
        <source>

Its %1 stay in the channel list.</source>
        <translation>

De zenders ervan (%1) blijven in de zenderlijst.</translation>
    </message>
    <message>
        <source>
The lists after it move up one number.</source>
        <translation>
De lijsten erna schuiven één nummer op.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Opslaan &amp;als</translation>
    </message>
    <message>
        <source>&amp;Apply Order From...</source>
        <translation>&amp;Volgorde toepassen uit...</translation>
    </message>
    <message>
        <source>Give the channels the order they have in another database file</source>
        <translation>De zenders de volgorde geven die ze in een ander databasebestand hebben</translation>
    </message>
    <message>
        <source>Export &amp;Channels...</source>
        <translation>&amp;Zenders exporteren...</translation>
    </message>
    <message>
        <source>Export &amp;Transponders...</source>
        <translation>&amp;Transponders exporteren...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>%1

This file no longer exists, so it was taken off the list of recent files.</source>
        <translation>%1

Dit bestand bestaat niet meer en is daarom van de lijst met recente bestanden gehaald.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Incorrect File

%1:
%2</source>
        <translation>Onjuist bestand

%1:
%2</translation>
    </message>
    <message>
        <source>%1 is a version-1 file: choose where to save the list in the newer layout</source>
        <translation>%1 is een bestand van versie 1: kies waar de lijst in de nieuwere indeling moet worden opgeslagen</translation>
    </message>
    <message>
        <source>The channel list could not be saved to %1:
%2

The file on disk is unchanged.</source>
        <translation>De zenderlijst kon niet worden opgeslagen in %1:
%2

Het bestand op de schijf is ongewijzigd.</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Volgorde toepassen</translation>
    </message>
    <message>
        <source>The order could not be taken from %1:
%2

Nothing was changed.</source>
        <translation>De volgorde kon niet worden overgenomen uit %1:
%2

Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Zenders exporteren</translation>
    </message>
    <message>
        <source>Export Transponders</source>
        <translation>Transponders exporteren</translation>
    </message>
    <message>
        <source>The export could not be written to %1:
%2</source>
        <translation>De export kon niet worden geschreven naar %1:
%2</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Opgeslagen versie &amp;herstellen</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and load the file again from disk</source>
        <translation>De niet-opgeslagen wijzigingen verwerpen en het bestand opnieuw van schijf laden</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Back-up t&amp;erugzetten...</translation>
    </message>
    <message>
        <source>Choose a copy that an earlier save replaced and make it the open list, in one step to undo</source>
        <translation>Kies een kopie die bij een eerdere keer opslaan werd vervangen en maak die de geopende lijst, in één stap ongedaan te maken</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Not a channel list: %1</source>
        <translation>Geen zenderlijst: %1</translation>
    </message>
    <message>
        <source>The channel list was not saved to %1: a backup of the file it replaces could not be kept (%2).

The file on disk is unchanged. Backups can be turned off under Edit, Settings.</source>
        <translation>De zenderlijst is niet opgeslagen in %1: er kon geen back-up worden bewaard van het bestand dat ze vervangt (%2).

Het bestand op schijf is ongewijzigd. Back-ups kunnen worden uitgezet onder Bewerken, Instellingen.</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Opgeslagen versie herstellen</translation>
    </message>
    <message>
        <source>Discard every unsaved change and load %1 again from disk?</source>
        <translation>Alle niet-opgeslagen wijzigingen verwerpen en %1 opnieuw van schijf laden?</translation>
    </message>
    <message>
        <source>%1 could not be loaded again:
%2

Nothing was changed.</source>
        <translation>%1 kon niet opnieuw worden geladen:
%2

Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>No backup of %1 has been kept yet: a save keeps one of the file it replaces.</source>
        <translation>Er is nog geen back-up van %1 bewaard: bij het opslaan wordt er een bewaard van het bestand dat wordt vervangen.</translation>
    </message>
    <message>
        <source>The backup of %1 from %2 could not be restored:
%3

Nothing was changed.</source>
        <translation>De back-up van %1 van %2 kon niet worden teruggezet:
%3

Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Add C&amp;hannels From...</source>
        <translation>Zenders toevoegen &amp;uit...</translation>
    </message>
    <message>
        <source>Copy channels of another database file into this one</source>
        <translation>Zenders uit een ander databasebestand naar dit bestand kopiëren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;PDF exporteren...</translation>
    </message>
    <message>
        <source>&amp;Import Channel List...</source>
        <translation>Zenderlijst &amp;importeren...</translation>
    </message>
    <message>
        <source>Take the numbers, names, PIDs and favourite lists of an edited channel export</source>
        <translation>De nummers, namen, PID&apos;s en favorietenlijsten uit een bewerkte zenderexport overnemen</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Zenders toevoegen</translation>
    </message>
    <message>
        <source>The channels could not be read from %1:
%2

Nothing was changed.</source>
        <translation>De zenders konden niet uit %1 worden gelezen:
%2

Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exporteren</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>De PDF kon niet naar %1 worden geschreven:
%2</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Zenderlijst importeren</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>%1 kon niet worden gelezen:
%2</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was changed: %n line(s) of the sheet are wrong.

%1</source>
        <translation>
            <numerusform>Er is niets gewijzigd: %n regel van het blad is onjuist.

%1</numerusform>
            <numerusform>Er is niets gewijzigd: %n regels van het blad zijn onjuist.

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridSpinBox</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; it takes %2, so %3 was entered.</source>
        <translation>&quot;%1&quot; is geen geheel getal; de waarde loopt van %2, dus is %3 ingevoerd.</translation>
    </message>
    <message>
        <source>%1 is below %2; it takes %3, so %2 was entered.</source>
        <translation>%1 is lager dan %2; de waarde loopt van %3, dus is %2 ingevoerd.</translation>
    </message>
    <message>
        <source>%1 is above %2; it takes %3, so %2 was entered.</source>
        <translation>%1 is hoger dan %2; de waarde loopt van %3, dus is %2 ingevoerd.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Gebruikershandleiding</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Over &amp;Qt</translation>
    </message>
    <message>
        <source>About ORBITA-X Editor</source>
        <translation>Over ORBITA-X Editor</translation>
    </message>
    <message>
        <source>ORBITA-X Editor, version %1

Editor for the channel database of VELOX9 satellite receivers.

Running on Qt %2 (built with Qt %3).</source>
        <translation>ORBITA-X Editor, versie %1

Editor voor de zenderdatabase van VELOX9-satellietontvangers.

Draait op Qt %2 (gebouwd met Qt %3).</translation>
    </message>
</context>
<context>
    <name>NameEditing</name>
    <message>
        <source>&quot;%1&quot; cannot be stored: names in the channel list hold Western European (Latin-1) characters only.</source>
        <translation>&quot;%1&quot; kan niet worden opgeslagen: namen in de zenderlijst bevatten alleen West-Europese (Latin-1) tekens.</translation>
    </message>
</context>
<context>
    <name>NewChannelDialog</name>
    <message>
        <source>New Channel</source>
        <translation>Nieuwe zender</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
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
        <translation>Een tv-zender heeft een video-PID</translation>
    </message>
    <message>
        <source>A radio channel has no video PID, and an audio or AC-3 PID</source>
        <translation>Een radiozender heeft geen video-PID, en wel een audio- of AC-3-PID</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Soort:</translation>
    </message>
    <message>
        <source>The channel is added at the end of its view with the next free number.</source>
        <translation>De zender wordt aan het eind van zijn weergave toegevoegd met het eerstvolgende vrije nummer.</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Zender toevoegen</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>One of the &amp;file&apos;s:</source>
        <translation>Een uit het &amp;bestand:</translation>
    </message>
    <message>
        <source>Transponder of the file</source>
        <translation>Transponder uit het bestand</translation>
    </message>
    <message>
        <source>A ne&amp;w one:</source>
        <translation>Een nie&amp;uwe:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satelliet:</translation>
    </message>
    <message>
        <source>Frequency (MHz):</source>
        <translation>Frequentie (MHz):</translation>
    </message>
    <message>
        <source>Symbol rate (kS/s):</source>
        <translation>Symboolsnelheid (kS/s):</translation>
    </message>
    <message>
        <source>Polarisation:</source>
        <translation>Polarisatie:</translation>
    </message>
    <message>
        <source>The file has no transponders yet</source>
        <translation>Het bestand heeft nog geen transponders</translation>
    </message>
    <message>
        <source>The file has no satellite for a new transponder: add one on the Satellites page first</source>
        <translation>Het bestand heeft geen satelliet voor een nieuwe transponder: voeg er eerst een toe op de pagina Satellieten</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): the channel goes on one of the file&apos;s</source>
        <translation>De transpondertabel is vol (%1 transponders): de zender komt op een transponder uit het bestand</translation>
    </message>
    <message>
        <source>Service and PIDs</source>
        <translation>Service en PID&apos;s</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>geen satelliet</translation>
    </message>
    <message>
        <source>%1: %2  %3 MHz %4 %5</source>
        <translation>%1: %2  %3 MHz %4 %5</translation>
    </message>
    <message>
        <source>The file has this transponder already (number %1): the channel goes on it.</source>
        <translation>Het bestand heeft deze transponder al (nummer %1): de zender komt daarop.</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes.</source>
        <translation>De zenderlijst is vol: ze bevat %1 zenders, zoveel als de ontvanger aankan.</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): choose one of the file&apos;s.</source>
        <translation>De transpondertabel is vol (%1 transponders): kies een transponder uit het bestand.</translation>
    </message>
    <message>
        <source>Choose one of the file&apos;s transponders.</source>
        <translation>Kies een van de transponders uit het bestand.</translation>
    </message>
    <message>
        <source>Choose the new transponder&apos;s satellite.</source>
        <translation>Kies de satelliet van de nieuwe transponder.</translation>
    </message>
    <message>
        <source>The frequency is %1 to %2 MHz.</source>
        <translation>De frequentie ligt tussen %1 en %2 MHz.</translation>
    </message>
    <message>
        <source>The symbol rate is %1 to %2 kS/s.</source>
        <translation>De symboolsnelheid ligt tussen %1 en %2 kS/s.</translation>
    </message>
    <message>
        <source>A TV channel needs a video PID.</source>
        <translation>Een tv-zender heeft een video-PID nodig.</translation>
    </message>
    <message>
        <source>A radio channel has no video PID.</source>
        <translation>Een radiozender heeft geen video-PID.</translation>
    </message>
    <message>
        <source>A radio channel needs an audio or AC-3 PID.</source>
        <translation>Een radiozender heeft een audio- of AC-3-PID nodig.</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters.</source>
        <translation>Een naam bevat hoogstens %1 tekens.</translation>
    </message>
    <message>
        <source>A channel has the highest number, 65535: renumber the channels first.</source>
        <translation>Een zender heeft het hoogste nummer, 65535: hernummer eerst de zenders.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore becomes the open list; Undo takes it back, and saving writes it to the file.</source>
        <translation>Back-ups van %1, nieuwste eerst. De back-up die je terugzet wordt de geopende lijst; Ongedaan maken draait dat terug, en opslaan schrijft hem naar het bestand.</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Bewaard</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>What restoring changes</source>
        <translation>Wat terugzetten verandert</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Terugzetten</translation>
    </message>
    <message>
        <source>Nothing: the same as the open list</source>
        <translation>Niets: gelijk aan de geopende lijst</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) back</source>
        <translation>
            <numerusform>%n zender terug</numerusform>
            <numerusform>%n zenders terug</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) gone</source>
        <translation>
            <numerusform>%n zender weg</numerusform>
            <numerusform>%n zenders weg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) changed</source>
        <translation>
            <numerusform>%n zender gewijzigd</numerusform>
            <numerusform>%n zenders gewijzigd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s) differ</source>
        <translation>
            <numerusform>%n satelliet verschilt</numerusform>
            <numerusform>%n satellieten verschillen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite list(s) differ</source>
        <translation>
            <numerusform>%n favorietenlijst verschilt</numerusform>
            <numerusform>%n favorietenlijsten verschillen</numerusform>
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
        <translation>geen positie</translation>
    </message>
    <message>
        <source>%1  at %2  (line %3, transponders: %4)</source>
        <translation>%1  op %2  (regel %3, transponders: %4)</translation>
    </message>
    <message>
        <source>No sat of %1 stands alone at the position of %2.
Import the transponders of this sat:</source>
        <translation>Geen sat van %1 staat alleen op de positie van %2.
De transponders van deze sat importeren:</translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message>
        <source>&quot;%1&quot; is not a number of degrees.

Type the orbital position as a number such as 19.2 (with &quot;.&quot; or &quot;,&quot; before the tenths) and choose E or W beside it. The satellite is unchanged.</source>
        <translation>&quot;%1&quot; is geen aantal graden.

Typ de orbitale positie als een getal zoals 19.2 (met &quot;.&quot; of &quot;,&quot; voor de tienden) en kies E of W ernaast. De satelliet is ongewijzigd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; degrees is beyond the largest orbital position, 180.0 east or west.

The satellite is unchanged.</source>
        <translation>&quot;%1&quot; graden ligt voorbij de grootste orbitale positie, 180.0 oost of west.

De satelliet is ongewijzigd.</translation>
    </message>
    <message>
        <source>the channel list already holds %1 satellites, as many as the receiver keeps</source>
        <translation>de zenderlijst bevat al %1 satellieten, zoveel als de ontvanger bewaart</translation>
    </message>
    <message>
        <source>the channel list has no free satellite number left</source>
        <translation>de zenderlijst heeft geen vrij satellietnummer meer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: %2. Rename a satellite you do not use instead.</source>
        <translation>&quot;%1&quot; kan niet worden toegevoegd: %2. Hernoem in plaats daarvan een satelliet die je niet gebruikt.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation>
            <numerusform>&quot;%1&quot; kan niet worden verwijderd: %n zender gebruikt deze.

Verwijder eerst die zender.</numerusform>
            <numerusform>&quot;%1&quot; kan niet worden verwijderd: %n zenders gebruiken deze.

Verwijder eerst die zenders.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation>
            <numerusform>&quot;%1&quot; kan niet worden verwijderd: %n transponder van de zenderlijst verwijst ernaar.</numerusform>
            <numerusform>&quot;%1&quot; kan niet worden verwijderd: %n transponders van de zenderlijst verwijzen ernaar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message>
        <source>  Select Satellite</source>
        <translation>  Satelliet kiezen</translation>
    </message>
    <message>
        <source>Choose Satellites ...</source>
        <translation>Satellieten kiezen ...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>  Edit Satellite</source>
        <translation>  Satelliet bewerken</translation>
    </message>
    <message>
        <source>Satellite &amp;Name :</source>
        <translation>Satelliet&amp;naam:</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Herno&amp;emen</translation>
    </message>
    <message>
        <source>&amp;Add  Satellite</source>
        <translation>S&amp;atelliet toevoegen</translation>
    </message>
    <message>
        <source>&amp;Degree :</source>
        <translation>&amp;Graden:</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>W&amp;ijzigen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder verwijderen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder toevoegen</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Transponders importeren...</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponders</translation>
    </message>
    <message>
        <source>The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, modulation and FEC, edited in place</source>
        <translation>De transponderlijst van de gekozen satelliet: frequentie, symboolsnelheid, polarisatie, standaard, modulatie en FEC, ter plekke te bewerken</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelliet</translation>
    </message>
    <message>
        <source>Choose, name, place, add or delete a satellite</source>
        <translation>Een satelliet kiezen, benoemen, plaatsen, toevoegen of verwijderen</translation>
    </message>
    <message>
        <source>The satellite whose name, position and transponders are shown</source>
        <translation>De satelliet waarvan naam, positie en transponders worden getoond</translation>
    </message>
    <message>
        <source>Delete satellite</source>
        <translation>Satelliet verwijderen</translation>
    </message>
    <message>
        <source>Deletes the chosen satellite with its transponders</source>
        <translation>Verwijdert de gekozen satelliet met zijn transponders</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Satellietnaam</translation>
    </message>
    <message>
        <source>The name to rename the chosen satellite to, or to add a satellite by</source>
        <translation>De nieuwe naam voor de gekozen satelliet, of de naam waaronder een satelliet wordt toegevoegd</translation>
    </message>
    <message>
        <source>Rename satellite</source>
        <translation>Satelliet hernoemen</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the name typed</source>
        <translation>Geeft de gekozen satelliet de getypte naam</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Satelliet toevoegen</translation>
    </message>
    <message>
        <source>Adds a satellite by the name and position typed</source>
        <translation>Voegt een satelliet toe met de getypte naam en positie</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Graden</translation>
    </message>
    <message>
        <source>The satellite&apos;s orbital position in degrees, 0.0 to 180.0</source>
        <translation>De orbitale positie van de satelliet in graden, van 0.0 tot 180.0</translation>
    </message>
    <message>
        <source>East or west</source>
        <translation>Oost of west</translation>
    </message>
    <message>
        <source>Whether the position is east or west</source>
        <translation>Of de positie oost of west is</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>Positie wijzigen</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the position typed</source>
        <translation>Geeft de gekozen satelliet de getypte positie</translation>
    </message>
    <message>
        <source>Deletes the selected satellite with its transponder list.</source>
        <translation>Verwijdert de geselecteerde satelliet met zijn transponderlijst.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Open eerst een zenderlijst.</translation>
    </message>
    <message>
        <source>There is no satellite to delete.</source>
        <translation>Er is geen satelliet om te verwijderen.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation>
            <numerusform>%n transponder geïmporteerd uit %1</numerusform>
            <numerusform>%n transponders geïmporteerd uit %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add  Satellite</source>
        <translation>Satelliet toevoegen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satelliet verwijderen</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Check before saving</source>
        <translation>Controle voor het opslaan</translation>
    </message>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation>
            <numerusform>De controle vond %n punt om na te kijken voordat het bestand naar de ontvanger gaat:</numerusform>
            <numerusform>De controle vond %n punten om na te kijken voordat het bestand naar de ontvanger gaat:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway, or go back and mend them first?</source>
        <translation>Toch opslaan, of teruggaan en ze eerst verhelpen?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>Toch op&amp;slaan</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Terug</translation>
    </message>
</context>
<context>
    <name>ScanImportDialog</name>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symboolsnelheid</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Pol</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulatie</translation>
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
        <translation>Reden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponders importeren</translation>
    </message>
    <message>
        <source>From %1 into %2</source>
        <translation>Van %1 naar %2</translation>
    </message>
    <message>
        <source>To add</source>
        <translation>Toe te voegen</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>Al aanwezig</translation>
    </message>
    <message>
        <source>Cannot hold</source>
        <translation>Niet op te slaan</translation>
    </message>
    <message>
        <source>Did not fit: %1 (a list holds at most %2 entries)</source>
        <translation>Geen plaats: %1 (een lijst bevat hoogstens %2 items)</translation>
    </message>
    <message>
        <source>Did not fit</source>
        <translation>Geen plaats</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Taal:</translation>
    </message>
    <message>
        <source>The language applies at the next start of the editor.</source>
        <translation>De taal wordt toegepast bij de volgende start van de editor.</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of every file a save replaces</source>
        <translation>Een kopie &amp;bewaren van elk bestand dat bij opslaan wordt vervangen</translation>
    </message>
    <message>
        <source>The copies are kept in the backups folder and listed by &quot;Restore Backup...&quot;</source>
        <translation>De kopieën worden bewaard in de map backups en getoond door &quot;Back-up terugzetten...&quot;</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Back-ups:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Channels in the view the Channels page shows</source>
        <translation>Zenders in de weergave die de pagina Zenders toont</translation>
    </message>
    <message>
        <source>Version of the open database file</source>
        <translation>Versie van het geopende databasebestand</translation>
    </message>
    <message>
        <source>Transponders of the satellite chosen on the Satellite Transponders page</source>
        <translation>Transponders van de satelliet die op de pagina Satellieten en transponders is gekozen</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation>
            <numerusform>%n zender in weergave</numerusform>
            <numerusform>%n zenders in weergave</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1 file, saved as version %2</source>
        <translation>Bestand van versie %1, opgeslagen als versie %2</translation>
    </message>
    <message>
        <source>Version %1 file</source>
        <translation>Bestand van versie %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation>
            <numerusform>%1: %n transponder</numerusform>
            <numerusform>%1: %n transponders</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Edit Channel</source>
        <translation>Zender bewerken</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Zender hernoemen</translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation>Frequentie bewerken</translation>
    </message>
    <message>
        <source>Edit Symbol Rate</source>
        <translation>Symboolsnelheid bewerken</translation>
    </message>
    <message>
        <source>Edit Polarisation</source>
        <translation>Polarisatie bewerken</translation>
    </message>
    <message>
        <source>Edit CA</source>
        <translation>CA bewerken</translation>
    </message>
    <message>
        <source>Edit Video PID</source>
        <translation>Video-PID bewerken</translation>
    </message>
    <message>
        <source>Edit Audio PID</source>
        <translation>Audio-PID bewerken</translation>
    </message>
    <message>
        <source>Edit AC-3 PID</source>
        <translation>AC-3-PID bewerken</translation>
    </message>
    <message>
        <source>Edit TTX PID</source>
        <translation>TTX-PID bewerken</translation>
    </message>
    <message>
        <source>Edit PCR PID</source>
        <translation>PCR-PID bewerken</translation>
    </message>
    <message>
        <source>Edit PMT PID</source>
        <translation>PMT-PID bewerken</translation>
    </message>
    <message>
        <source>Edit Service ID</source>
        <translation>Service-ID bewerken</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Volgorde toepassen</translation>
    </message>
    <message>
        <source>Add %1 Channels to Favorite</source>
        <translation>%1 zenders aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Remove %1 Channels from Favorite</source>
        <translation>%1 zenders uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Lijst verwijderen</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Satelliet verwijderen</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Aan favorieten toevoegen</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>Uit favorieten verwijderen</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Zender verplaatsen</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Zender verwijderen</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Zenders verwijderen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder toevoegen</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder verwijderen</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Satelliet toevoegen</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Satelliet hernoemen</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Positie wijzigen</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Lijst toevoegen</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Lijst hernoemen</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponders importeren</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bewerken</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>Standaard bewerken</translation>
    </message>
    <message>
        <source>Edit Modulation</source>
        <translation>Modulatie bewerken</translation>
    </message>
    <message>
        <source>Edit FEC</source>
        <translation>FEC bewerken</translation>
    </message>
    <message>
        <source>Edit Pilot</source>
        <translation>Pilot bewerken</translation>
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
        <translation>&amp;Zenders</translation>
    </message>
    <message>
        <source>&amp;Satellite Transponders</source>
        <translation>&amp;Satellieten en transponders</translation>
    </message>
    <message>
        <source>DiSEqC 1.1</source>
        <translation>DiSEqC 1.1</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>&amp;Favorieten</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Vorige pagina</translation>
    </message>
</context>
<context>
    <name>TMoveToForm</name>
    <message>
        <source>Move to</source>
        <translation>Verplaatsen naar</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Zendernr.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number. Type the row to move the channel to, for example 12.</source>
        <translation>&quot;%1&quot; is geen zendernummer. Typ de rij waarheen de zender moet, bijvoorbeeld 12.</translation>
    </message>
</context>
<context>
    <name>TransponderColumns</name>
    <message>
        <source>TP#</source>
        <translation>TP-nr.</translation>
    </message>
    <message>
        <source>The entry&apos;s place in the satellite&apos;s transponder list</source>
        <translation>De plaats van het item in de transponderlijst van de satelliet</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz</source>
        <translation>De frequentie van de transponder in MHz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Symboolsnelheid</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s</source>
        <translation>De symboolsnelheid van de transponder in kS/s</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisatie</translation>
    </message>
    <message>
        <source>Polarisation: H horizontal, V vertical</source>
        <translation>Polarisatie: H horizontaal, V verticaal</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>DVB-S or DVB-S2</source>
        <translation>DVB-S of DVB-S2</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulatie</translation>
    </message>
    <message>
        <source>QPSK, or 8PSK with DVB-S2</source>
        <translation>QPSK, of 8PSK bij DVB-S2</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The code rate of the forward error correction; the choices depend on standard and modulation</source>
        <translation>De coderatio van de voorwaartse foutcorrectie (FEC); de keuzes hangen af van standaard en modulatie</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Whether the DVB-S2 signal carries pilot symbols</source>
        <translation>Of het DVB-S2-signaal pilotsymbolen bevat</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 tot %3</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>Import Transponders</source>
        <translation>Transponders importeren</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has lines that are no part of a tuning file:</source>
        <translation>&quot;%1&quot; heeft regels die niet bij een afstembestand horen:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... en nog %1</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Cannot read the tuning file &quot;%1&quot;: %2.
Nothing was imported.</source>
        <translation>Kan het afstembestand &quot;%1&quot; niet lezen: %2.
Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>No transponders can be imported into %1: %2.</source>
        <translation>Er kunnen geen transponders worden geïmporteerd in %1: %2.</translation>
    </message>
    <message>
        <source>%1, sat &quot;%2&quot;</source>
        <translation>%1, sat &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The sat &quot;%1&quot; of &quot;%2&quot; has values this import does not know:</source>
        <translation>De sat &quot;%1&quot; van &quot;%2&quot; heeft waarden die deze import niet kent:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as satellites.xml:</source>
        <translation>&quot;%1&quot; kan niet worden gelezen als satellites.xml:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sat.
Nothing was imported.</source>
        <translation>&quot;%1&quot; bevat geen sat.
Er is niets geïmporteerd.</translation>
    </message>
</context>
</TS>

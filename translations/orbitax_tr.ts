<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ApplyOrderDialog</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The reference has no favourite lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No list of the reference has partners for all its members.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channels take the order they have in &lt;b&gt;%1&lt;/b&gt; (%2); the open list has %3. Each view keeps the numbers it holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched, take the reference&apos;s order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New, follow in their current order:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone, only in the reference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take over the favourite lists whose members all match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelCellEdit</name>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a whole number from %3 to %4; the channel is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>Ch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel&apos;s place in this view; TV and radio channels are listed by channel number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ticked when the channel is in the favourite list chosen on the left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel&apos;s name as the receiver shows it, at most %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of the transponder that carries the channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz, %1, shared by every channel on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder&apos;s polarisation: H horizontal, V vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel&apos;s conditional-access value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet id of the video stream; a channel with one is a TV channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet id of the audio stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AC-3 PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet id of the AC-3 (Dolby Digital) audio stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TTX PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet id of the teletext stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet id of the programme clock reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packet id of the programme map table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel&apos;s service id in its transport stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, service id or PID of the channels to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, service id or PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the channels whose name holds this text (in either case), or whose service id or a PID is this number. Esc closes the bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the find bar and show every channel (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>  Channel Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fav&amp;orite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channels of the chosen view with their transponder&apos;s tuning data: edit a cell in place, tick a favourite list, drag rows to reorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which channels the grid shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the TV channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the radio channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the channels of the favourite list chosen below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list whose channels the grid ticks and the favourite view shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 channels, as many as a list can. Remove one from it before you add another.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renumber in This Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives the channels shown the numbers they hold between them, in the order shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is full at %2 channels: %3 of the %4 channels were added, %5 were not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows cannot be dragged while the view is sorted by a column: &quot;Renumber in This Order&quot; gives the channels the order shown, and clicking the sorted title until its arrow goes shows the view&apos;s order.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Binary File(*.bin *.BIN);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved.
Save them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here.

Overwrite it with this channel list and lose those changes, or save this channel list under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File(*.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVB-S tuning files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FavListColumns</name>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list&apos;s number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list&apos;s name, at most %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favourite lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The favourite lists by number and name; edit a name in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a favourite list named &quot;Favorite N&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A channel list holds at most %1 favourite lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a channel list first: its file keeps the favourite lists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the chosen list; its channels stay.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no favourite list to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the list to delete first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete favourite list %1, &quot;%2&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Its %1 stay in the channel list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The lists after it move up one number.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply Order From...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give the channels the order they have in another database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Transponders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

This file no longer exists, so it was taken off the list of recent files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect File

%1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a version-1 file: choose where to save the list in the newer layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The channel list could not be saved to %1:
%2

The file on disk is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order could not be taken from %1:
%2

Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export could not be written to %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridSpinBox</name>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; it takes %2, so %3 was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is below %2; it takes %3, so %2 was entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is above %2; it takes %3, so %2 was entered.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About ORBITA-X Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORBITA-X Editor, version %1

Editor for the channel database of VELOX9 satellite receivers.

Running on Qt %2 (built with Qt %3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameEditing</name>
    <message>
        <source>&quot;%1&quot; cannot be stored: names in the channel list hold Western European (Latin-1) characters only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message>
        <source>&quot;%1&quot; is not a number of degrees.

Type the orbital position as a number such as 19.2 (with &quot;.&quot; or &quot;,&quot; before the tenths) and choose E or W beside it. The satellite is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; degrees is beyond the largest orbital position, 180.0 east or west.

The satellite is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel list already holds %1 satellites, as many as the receiver keeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the channel list has no free satellite number left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: %2. Rename a satellite you do not use instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message>
        <source>  Select Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Satellites ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Edit Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite &amp;Name :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Degree :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, modulation and FEC, edited in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose, name, place, add or delete a satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite whose name, position and transponders are shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the chosen satellite with its transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name to rename the chosen satellite to, or to add a satellite by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives the chosen satellite the name typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a satellite by the name and position typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The satellite&apos;s orbital position in degrees, 0.0 to 180.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East or west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the position is east or west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gives the chosen satellite the position typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the selected satellite with its transponder list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no satellite to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Add  Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Check before saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway, or go back and mend them first?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanImportDialog</name>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %1 into %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not fit: %1 (a list holds at most %2 entries)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Channels in the view the Channels page shows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version of the open database file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders of the satellite chosen on the Satellite Transponders page</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1 file, saved as version %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Edit Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Symbol Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Polarisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit CA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Video PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Audio PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit AC-3 PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit TTX PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit PCR PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit PMT PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Service ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1 Channels to Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1 Channels from Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Pilot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StringGrid</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>&amp;Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Satellite Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiSEqC 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMoveToForm</name>
    <message>
        <source>Move to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number. Type the row to move the channel to, for example 12.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransponderColumns</name>
    <message>
        <source>TP#</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The entry&apos;s place in the satellite&apos;s transponder list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarisation: H horizontal, V vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVB-S or DVB-S2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QPSK, or 8PSK with DVB-S2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code rate of the forward error correction; the choices depend on standard and modulation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the DVB-S2 signal carries pilot symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>Import Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has lines that are no part of a tuning file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read the tuning file &quot;%1&quot;: %2.
Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transponders can be imported into %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

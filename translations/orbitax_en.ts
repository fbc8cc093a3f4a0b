<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AddChannelsDialog</name>
    <message numerus="yes">
        <source>%1 (%n membership(s) find no room)</source>
        <translation>
            <numerusform>%1 (%n membership finds no room)</numerusform>
            <numerusform>%1 (%n memberships find no room)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ApplyOrderDialog</name>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation>
            <numerusform>Taken over: list %1; each replaces the open list of its number, or is added after the last.</numerusform>
            <numerusform>Taken over: lists %1; each replaces the open list of its number, or is added after the last.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation>
            <numerusform>
Left out, as a member has no partner here: list %1.</numerusform>
            <numerusform>
Left out, as a member has no partner here: lists %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message numerus="yes">
        <source>Nothing was changed: %n line(s) of the sheet are wrong.

%1</source>
        <translation>
            <numerusform>Nothing was changed: %n line of the sheet is wrong.

%1</numerusform>
            <numerusform>Nothing was changed: %n lines of the sheet are wrong.

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message numerus="yes">
        <source>%n channel(s) back</source>
        <translation>
            <numerusform>%n channel back</numerusform>
            <numerusform>%n channels back</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) gone</source>
        <translation>
            <numerusform>%n channel gone</numerusform>
            <numerusform>%n channels gone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) changed</source>
        <translation>
            <numerusform>%n channel changed</numerusform>
            <numerusform>%n channels changed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s) differ</source>
        <translation>
            <numerusform>%n satellite differs</numerusform>
            <numerusform>%n satellites differ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite list(s) differ</source>
        <translation>
            <numerusform>%n favourite list differs</numerusform>
            <numerusform>%n favourite lists differ</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation>
            <numerusform>&quot;%1&quot; cannot be deleted: %n channel uses it.

Delete those channels first.</numerusform>
            <numerusform>&quot;%1&quot; cannot be deleted: %n channels use it.

Delete those channels first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation>
            <numerusform>&quot;%1&quot; cannot be deleted: %n transponder of the channel list names it.</numerusform>
            <numerusform>&quot;%1&quot; cannot be deleted: %n transponders of the channel list name it.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation>
            <numerusform>Imported %n transponder from %1</numerusform>
            <numerusform>Imported %n transponders from %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation>
            <numerusform>The checks found %n thing to look at before the file goes to the receiver:</numerusform>
            <numerusform>The checks found %n things to look at before the file goes to the receiver:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation>
            <numerusform>%n channel in view</numerusform>
            <numerusform>%n channels in view</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation>
            <numerusform>%1: %n transponder</numerusform>
            <numerusform>%1: %n transponders</numerusform>
        </translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddChannelCommand</name>
    <message>
        <source>New Channel</source>
        <translation>Nouvelle chaîne</translation>
    </message>
</context>
<context>
    <name>AddChannelsCommand</name>
    <message>
        <source>Add Channels</source>
        <translation>Ajouter des chaînes</translation>
    </message>
</context>
<context>
    <name>AddChannelsDialog</name>
    <message>
        <source>4000 channels</source>
        <translation>4000 chaînes</translation>
    </message>
    <message>
        <source>600 transponders</source>
        <translation>600 transpondeurs</translation>
    </message>
    <message>
        <source>256 satellites</source>
        <translation>256 satellites</translation>
    </message>
    <message>
        <source>no number left</source>
        <translation>plus aucun numéro libre</translation>
    </message>
    <message>
        <source>no transponder in its file</source>
        <translation>aucun transpondeur dans son fichier</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Ajouter des chaînes</translation>
    </message>
    <message>
        <source>Tick the channels of &lt;b&gt;%1&lt;/b&gt; to add at the end of their views, with the next free numbers. Their transponders and satellites come along unless the open list has them.</source>
        <translation>Cochez les chaînes de &lt;b&gt;%1&lt;/b&gt; à ajouter à la fin de leurs vues, avec les prochains numéros libres. Leurs transpondeurs et satellites sont ajoutés avec elles, sauf si la liste ouverte les contient déjà.</translation>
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
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Find a name, service id or PID</source>
        <translation>Rechercher un nom, un Service ID ou un PID</translation>
    </message>
    <message>
        <source>Tick Shown</source>
        <translation>Cocher les affichées</translation>
    </message>
    <message>
        <source>Tick the selected channels, or every channel shown when none is selected</source>
        <translation>Cocher les chaînes sélectionnées, ou toutes les chaînes affichées si aucune n&apos;est sélectionnée</translation>
    </message>
    <message>
        <source>Clear Shown</source>
        <translation>Décocher les affichées</translation>
    </message>
    <message>
        <source>Favourite memberships too, into lists of the same name</source>
        <translation>Appartenances aux favoris aussi, dans des listes de même nom</translation>
    </message>
    <message>
        <source>Channels to add:</source>
        <translation>Chaînes à ajouter&#xa0;:</translation>
    </message>
    <message>
        <source>Already present:</source>
        <translation>Déjà présentes&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot add:</source>
        <translation>Impossible à ajouter&#xa0;:</translation>
    </message>
    <message>
        <source>Transponders to add:</source>
        <translation>Transpondeurs à ajouter&#xa0;:</translation>
    </message>
    <message>
        <source>Satellites to add:</source>
        <translation>Satellites à ajouter&#xa0;:</translation>
    </message>
    <message>
        <source>Favourite lists to make:</source>
        <translation>Listes de favoris à créer&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n membership(s) find no room)</source>
        <translation>
            <numerusform>%1 (%n appartenance ne trouve pas de place)</numerusform>
            <numerusform>%1 (%n appartenances ne trouvent pas de place)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ApplyOrderDialog</name>
    <message>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>The reference has no favourite lists.</source>
        <translation>La référence n&apos;a aucune liste de favoris.</translation>
    </message>
    <message>
        <source>No list of the reference has partners for all its members.</source>
        <translation>Aucune liste de la référence n&apos;a de correspondant pour tous ses membres.</translation>
    </message>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation>
            <numerusform>Reprise&#xa0;: liste %1&#xa0;; elle remplace la liste ouverte de même numéro, ou est ajoutée après la dernière.</numerusform>
            <numerusform>Reprises&#xa0;: listes %1&#xa0;; chacune remplace la liste ouverte de même numéro, ou est ajoutée après la dernière.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation>
            <numerusform>
Laissée de côté, car un membre n&apos;a pas de correspondant ici&#xa0;: liste %1.</numerusform>
            <numerusform>
Laissées de côté, car un membre n&apos;a pas de correspondant ici&#xa0;: listes %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Appliquer l&apos;ordre</translation>
    </message>
    <message>
        <source>The channels take the order they have in &lt;b&gt;%1&lt;/b&gt; (%2); the open list has %3. Each view keeps the numbers it holds.</source>
        <translation>Les chaînes prennent l&apos;ordre qu&apos;elles ont dans &lt;b&gt;%1&lt;/b&gt; (%2)&#xa0;; la liste ouverte contient %3. Chaque vue garde les numéros qu&apos;elle contient.</translation>
    </message>
    <message>
        <source>Matched, take the reference&apos;s order:</source>
        <translation>Correspondantes, prennent l&apos;ordre de la référence&#xa0;:</translation>
    </message>
    <message>
        <source>New, follow in their current order:</source>
        <translation>Nouvelles, suivent dans leur ordre actuel&#xa0;:</translation>
    </message>
    <message>
        <source>Gone, only in the reference:</source>
        <translation>Absentes, seulement dans la référence&#xa0;:</translation>
    </message>
    <message>
        <source>Take over the favourite lists whose members all match</source>
        <translation>Reprendre les listes de favoris dont tous les membres correspondent</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>ChannelAdding</name>
    <message>
        <source>&amp;New Channel...</source>
        <translation>&amp;Nouvelle chaîne...</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes. Delete a channel to add another.</source>
        <translation>La liste des chaînes est pleine&#xa0;: elle contient %1 chaînes, le maximum que le récepteur accepte. Supprimez une chaîne pour en ajouter une autre.</translation>
    </message>
    <message>
        <source>The file has neither a transponder nor a satellite for a channel: add a satellite on the Satellites page first.</source>
        <translation>Le fichier n&apos;a ni transpondeur ni satellite pour une chaîne&#xa0;: ajoutez d&apos;abord un satellite dans la page Satellites.</translation>
    </message>
    <message>
        <source>Adds a channel with its service id and PIDs at the end of its view</source>
        <translation>Ajoute une chaîne avec son Service ID et ses PID à la fin de sa vue</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nouvelle chaîne</translation>
    </message>
</context>
<context>
    <name>ChannelCellEdit</name>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a whole number from %3 to %4; the channel is unchanged.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre. %2 accepte un nombre entier de %3 à %4&#xa0;; la chaîne n&apos;a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>Ch</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>The channel&apos;s place in this view; TV and radio channels are listed by channel number</source>
        <translation>La place de la chaîne dans cette vue&#xa0;; les chaînes TV et radio sont classées par numéro de chaîne</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Ticked when the channel is in the favourite list chosen on the left</source>
        <translation>Coché quand la chaîne figure dans la liste de favoris choisie à gauche</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The channel&apos;s name as the receiver shows it, at most %1 characters</source>
        <translation>Le nom de la chaîne tel que le récepteur l&apos;affiche, %1 caractères au maximum</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>The number of the transponder that carries the channel</source>
        <translation>Le numéro du transpondeur qui diffuse la chaîne</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz, %1, shared by every channel on it</source>
        <translation>La fréquence du transpondeur en MHz, %1, commune à toutes ses chaînes</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s, %1</source>
        <translation>Le débit symbole du transpondeur en kS/s, %1</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>The transponder&apos;s polarisation: H horizontal, V vertical</source>
        <translation>La polarisation du transpondeur&#xa0;: H horizontale, V verticale</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>The channel&apos;s conditional-access value</source>
        <translation>La valeur d&apos;accès conditionnel de la chaîne</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
    </message>
    <message>
        <source>Packet id of the video stream; a channel with one is a TV channel</source>
        <translation>Identifiant de paquet du flux vidéo&#xa0;; une chaîne qui en a un est une chaîne TV</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Packet id of the audio stream</source>
        <translation>Identifiant de paquet du flux audio</translation>
    </message>
    <message>
        <source>AC-3 PID</source>
        <translation>PID AC-3</translation>
    </message>
    <message>
        <source>Packet id of the AC-3 (Dolby Digital) audio stream</source>
        <translation>Identifiant de paquet du flux audio AC-3 (Dolby Digital)</translation>
    </message>
    <message>
        <source>TTX PID</source>
        <translation>PID TTX</translation>
    </message>
    <message>
        <source>Packet id of the teletext stream</source>
        <translation>Identifiant de paquet du flux télétexte</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Packet id of the programme clock reference</source>
        <translation>Identifiant de paquet de la référence d&apos;horloge du programme (PCR)</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PID PMT</translation>
    </message>
    <message>
        <source>Packet id of the programme map table</source>
        <translation>Identifiant de paquet de la table de programme (PMT)</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service ID</translation>
    </message>
    <message>
        <source>The channel&apos;s service id in its transport stream</source>
        <translation>Le Service ID de la chaîne dans son flux de transport</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Rechercher des chaînes</translation>
    </message>
    <message>
        <source>Name, service id or PID of the channels to show</source>
        <translation>Nom, Service ID ou PID des chaînes à afficher</translation>
    </message>
    <message>
        <source>Channels found</source>
        <translation>Chaînes trouvées</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Fermer la barre de recherche</translation>
    </message>
    <message>
        <source>Name, service id or PID</source>
        <translation>Nom, Service ID ou PID</translation>
    </message>
    <message>
        <source>Shows the channels whose name holds this text (in either case), or whose service id or a PID is this number. Esc closes the bar.</source>
        <translation>Affiche les chaînes dont le nom contient ce texte (sans tenir compte de la casse), ou dont le Service ID ou un PID est ce nombre. Échap ferme la barre.</translation>
    </message>
    <message>
        <source>Close the find bar and show every channel (Esc)</source>
        <translation>Fermer la barre de recherche et afficher toutes les chaînes (Échap)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>D&amp;uplicates</source>
        <translation>Dou&amp;blons</translation>
    </message>
    <message>
        <source>Shows only the channels that have a twin: the same service id on the same transponder (frequency within 2 MHz, the same polarisation and satellite position), twins next to each other</source>
        <translation>N&apos;affiche que les chaînes qui ont un double&#xa0;: le même Service ID sur le même transpondeur (fréquence à 2 MHz près, même polarisation et même position de satellite), les doubles l&apos;un à côté de l&apos;autre</translation>
    </message>
    <message>
        <source>Show duplicates only</source>
        <translation>Afficher uniquement les doublons</translation>
    </message>
</context>
<context>
    <name>ChannelPrint</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Satellite</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Favourite list %1</source>
        <translation>Liste de favoris %1</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Chaînes radio</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Chaînes TV</translation>
    </message>
    <message>
        <source>No channels in this view.</source>
        <translation>Aucune chaîne dans cette vue.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>  Channel Type</source>
        <translation>  Type de chaîne</translation>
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
        <translation>Fav&amp;oris</translation>
    </message>
    <message>
        <source>  Favorites</source>
        <translation>  Favoris</translation>
    </message>
    <message>
        <source>Choose Satellites</source>
        <translation>Choisir les satellites</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Déplacer la chaîne</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Chaînes</translation>
    </message>
    <message>
        <source>The channels of the chosen view with their transponder&apos;s tuning data: edit a cell in place, tick a favourite list, drag rows to reorder</source>
        <translation>Les chaînes de la vue choisie avec les données de réglage de leur transpondeur&#xa0;: modifiez une cellule sur place, cochez une liste de favoris, glissez des lignes pour les réordonner</translation>
    </message>
    <message>
        <source>Channel view</source>
        <translation>Vue des chaînes</translation>
    </message>
    <message>
        <source>Which channels the grid shows</source>
        <translation>Les chaînes que la grille affiche</translation>
    </message>
    <message>
        <source>Shows the TV channels</source>
        <translation>Affiche les chaînes TV</translation>
    </message>
    <message>
        <source>Shows the radio channels</source>
        <translation>Affiche les chaînes radio</translation>
    </message>
    <message>
        <source>Shows the channels of the favourite list chosen below</source>
        <translation>Affiche les chaînes de la liste de favoris choisie ci-dessous</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Liste de favoris</translation>
    </message>
    <message>
        <source>The list whose channels the grid ticks and the favourite view shows</source>
        <translation>La liste dont la grille coche les chaînes et que la vue des favoris affiche</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 channels, as many as a list can. Remove one from it before you add another.</source>
        <translation>«&#xa0;%1&#xa0;» contient déjà %2 chaînes, le maximum pour une liste. Retirez-en une avant d&apos;en ajouter une autre.</translation>
    </message>
    <message>
        <source>&amp;Find Channels...</source>
        <translation>&amp;Rechercher des chaînes...</translation>
    </message>
    <message>
        <source>Renumber in This Order</source>
        <translation>Renuméroter dans cet ordre</translation>
    </message>
    <message>
        <source>Gives the channels shown the numbers they hold between them, in the order shown</source>
        <translation>Donne aux chaînes affichées les numéros qu&apos;elles occupent entre elles, dans l&apos;ordre affiché</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Déplacer les chaînes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is full at %2 channels: %3 of the %4 channels were added, %5 were not.</source>
        <translation>«&#xa0;%1&#xa0;» est pleine avec %2 chaînes&#xa0;: %3 des %4 chaînes ont été ajoutées, %5 non.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while the view is sorted by a column: &quot;Renumber in This Order&quot; gives the channels the order shown, and clicking the sorted title until its arrow goes shows the view&apos;s order.</source>
        <translation>Impossible de glisser des lignes tant que la vue est triée par une colonne&#xa0;: «&#xa0;Renuméroter dans cet ordre&#xa0;» donne aux chaînes l&apos;ordre affiché, et cliquer sur le titre trié jusqu&apos;à ce que sa flèche disparaisse rétablit l&apos;ordre de la vue.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while only the duplicates are shown: click &quot;Duplicates&quot; again to see the view&apos;s order.</source>
        <translation>Impossible de glisser des lignes tant que seuls les doublons sont affichés&#xa0;: cliquez de nouveau sur «&#xa0;Doublons&#xa0;» pour voir l&apos;ordre de la vue.</translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n chaîne</numerusform>
            <numerusform>%n chaînes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Import Channel List</source>
        <translation>Importer une liste de chaînes</translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message>
        <source>No. %1 &quot;%2&quot;</source>
        <translation>N° %1 «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <translation>%1&#xa0;: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importer une liste de chaînes</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n ligne</numerusform>
            <numerusform>%n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2): %3 renumbered, %4 renamed, %5 with new PIDs, %6 with new favourite lists.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2)&#xa0;: %3 renumérotées, %4 renommées, %5 avec de nouveaux PID, %6 avec de nouvelles listes de favoris.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numéro</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>PID vidéo</translation>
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
        <translation>PID télétexte</translation>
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
        <translation>Liste de favoris %1 «&#xa0;%2&#xa0;»&#xa0;: %3 ajoutées</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 taken away</source>
        <translation>Liste de favoris %1 «&#xa0;%2&#xa0;»&#xa0;: %3 retirées</translation>
    </message>
    <message>
        <source>The sheet changes nothing.</source>
        <translation>La feuille ne change rien.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Binary File(*.bin *.BIN);;All files (*)</source>
        <translation>Fichier binaire (*.bin *.BIN);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved.
Save them?</source>
        <translation>La liste des chaînes contient des modifications non enregistrées.
Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here.

Overwrite it with this channel list and lose those changes, or save this channel list under another name?</source>
        <translation>%1 a été modifié par un autre programme depuis son ouverture ou son enregistrement ici.

L&apos;écraser avec cette liste de chaînes et perdre ces modifications, ou enregistrer cette liste de chaînes sous un autre nom&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>É&amp;craser</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>CSV File(*.csv);;All files (*)</source>
        <translation>Fichier CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importer des transpondeurs</translation>
    </message>
    <message>
        <source>DVB-S tuning files (*)</source>
        <translation>Fichiers de transpondeurs DVB-S (*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Appliquer l&apos;ordre d&apos;un fichier</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All files (*)</source>
        <translation>Fichier PDF(*.pdf);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importer une liste de chaînes</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>Fichiers CSV (*.csv *.CSV);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Add Channels From</source>
        <translation>Ajouter des chaînes d&apos;un fichier</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>&amp;Déplacer vers</translation>
    </message>
</context>
<context>
    <name>FavListColumns</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>The list&apos;s number</source>
        <translation>Le numéro de la liste</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Nom de la liste</translation>
    </message>
    <message>
        <source>The list&apos;s name, at most %1 characters</source>
        <translation>Le nom de la liste, %1 caractères au maximum</translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favourite lists</source>
        <translation>Listes de favoris</translation>
    </message>
    <message>
        <source>The favourite lists by number and name; edit a name in place</source>
        <translation>Les listes de favoris par numéro et par nom&#xa0;; modifiez un nom sur place</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Ajouter une liste</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Supprimer la liste</translation>
    </message>
    <message>
        <source>Adds a favourite list named &quot;Favorite N&quot;.</source>
        <translation>Ajoute une liste de favoris nommée «&#xa0;Favorite N&#xa0;».</translation>
    </message>
    <message>
        <source>A channel list holds at most %1 favourite lists.</source>
        <translation>Une liste de chaînes contient au plus %1 listes de favoris.</translation>
    </message>
    <message>
        <source>Open a channel list first: its file keeps the favourite lists.</source>
        <translation>Ouvrez d&apos;abord une liste de chaînes&#xa0;: son fichier contient les listes de favoris.</translation>
    </message>
    <message>
        <source>Deletes the chosen list; its channels stay.</source>
        <translation>Supprime la liste choisie&#xa0;; ses chaînes restent.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Ouvrez d&apos;abord une liste de chaînes.</translation>
    </message>
    <message>
        <source>There is no favourite list to delete.</source>
        <translation>Il n&apos;y a aucune liste de favoris à supprimer.</translation>
    </message>
    <message>
        <source>Click the list to delete first.</source>
        <translation>Cliquez d&apos;abord sur la liste à supprimer.</translation>
    </message>
    <message>
        <source>Delete favourite list %1, &quot;%2&quot;?</source>
        <translation>Supprimer la liste de favoris %1, «&#xa0;%2&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>

Its %1 stay in the channel list.</source>
        <translation>

Ses chaînes (%1) restent dans la liste des chaînes.</translation>
    </message>
    <message>
        <source>
The lists after it move up one number.</source>
        <translation>
Les listes suivantes remontent d&apos;un numéro.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <source>&amp;Apply Order From...</source>
        <translation>&amp;Appliquer l&apos;ordre d&apos;un fichier...</translation>
    </message>
    <message>
        <source>Give the channels the order they have in another database file</source>
        <translation>Donner aux chaînes l&apos;ordre qu&apos;elles ont dans un autre fichier de base de données</translation>
    </message>
    <message>
        <source>Export &amp;Channels...</source>
        <translation>Exporter les &amp;chaînes...</translation>
    </message>
    <message>
        <source>Export &amp;Transponders...</source>
        <translation>Exporter les &amp;transpondeurs...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir un fichier récent</translation>
    </message>
    <message>
        <source>%1

This file no longer exists, so it was taken off the list of recent files.</source>
        <translation>%1

Ce fichier n&apos;existe plus&#xa0;; il a donc été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Incorrect File

%1:
%2</source>
        <translation>Fichier incorrect

%1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>%1 is a version-1 file: choose where to save the list in the newer layout</source>
        <translation>%1 est un fichier de version 1&#xa0;: choisissez où enregistrer la liste au nouveau format</translation>
    </message>
    <message>
        <source>The channel list could not be saved to %1:
%2

The file on disk is unchanged.</source>
        <translation>La liste des chaînes n&apos;a pas pu être enregistrée dans %1&#xa0;:
%2

Le fichier sur le disque n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Appliquer l&apos;ordre</translation>
    </message>
    <message>
        <source>The order could not be taken from %1:
%2

Nothing was changed.</source>
        <translation>L&apos;ordre n&apos;a pas pu être repris de %1&#xa0;:
%2

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Exporter les chaînes</translation>
    </message>
    <message>
        <source>Export Transponders</source>
        <translation>Exporter les transpondeurs</translation>
    </message>
    <message>
        <source>The export could not be written to %1:
%2</source>
        <translation>L&apos;export n&apos;a pas pu être écrit dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Re&amp;venir à la version enregistrée</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and load the file again from disk</source>
        <translation>Abandonner les modifications non enregistrées et recharger le fichier depuis le disque</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurer une sauve&amp;garde...</translation>
    </message>
    <message>
        <source>Choose a copy that an earlier save replaced and make it the open list, in one step to undo</source>
        <translation>Choisir une copie qu&apos;un enregistrement précédent a remplacée et en faire la liste ouverte, en une seule étape annulable</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Illisible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a channel list: %1</source>
        <translation>Ce n&apos;est pas une liste de chaînes&#xa0;: %1</translation>
    </message>
    <message>
        <source>The channel list was not saved to %1: a backup of the file it replaces could not be kept (%2).

The file on disk is unchanged. Backups can be turned off under Edit, Settings.</source>
        <translation>La liste des chaînes n&apos;a pas été enregistrée dans %1&#xa0;: une sauvegarde du fichier qu&apos;elle remplace n&apos;a pas pu être conservée (%2).

Le fichier sur le disque n&apos;a pas été modifié. Les sauvegardes peuvent être désactivées dans Édition, Paramètres.</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Revenir à la version enregistrée</translation>
    </message>
    <message>
        <source>Discard every unsaved change and load %1 again from disk?</source>
        <translation>Abandonner toutes les modifications non enregistrées et recharger %1 depuis le disque&#xa0;?</translation>
    </message>
    <message>
        <source>%1 could not be loaded again:
%2

Nothing was changed.</source>
        <translation>%1 n&apos;a pas pu être rechargé&#xa0;:
%2

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>No backup of %1 has been kept yet: a save keeps one of the file it replaces.</source>
        <translation>Aucune sauvegarde de %1 n&apos;a encore été conservée&#xa0;: chaque enregistrement conserve une copie du fichier qu&apos;il remplace.</translation>
    </message>
    <message>
        <source>The backup of %1 from %2 could not be restored:
%3

Nothing was changed.</source>
        <translation>La sauvegarde de %1 du %2 n&apos;a pas pu être restaurée&#xa0;:
%3

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Add C&amp;hannels From...</source>
        <translation>A&amp;jouter des chaînes d&apos;un fichier...</translation>
    </message>
    <message>
        <source>Copy channels of another database file into this one</source>
        <translation>Copier des chaînes d&apos;un autre fichier de base de données dans celui-ci</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Import Channel List...</source>
        <translation>Importer une &amp;liste de chaînes...</translation>
    </message>
    <message>
        <source>Take the numbers, names, PIDs and favourite lists of an edited channel export</source>
        <translation>Reprendre les numéros, noms, PID et listes de favoris d&apos;un export de chaînes modifié</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Ajouter des chaînes</translation>
    </message>
    <message>
        <source>The channels could not be read from %1:
%2

Nothing was changed.</source>
        <translation>Les chaînes n&apos;ont pas pu être lues dans %1&#xa0;:
%2

Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>Le PDF n&apos;a pas pu être écrit dans %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importer une liste de chaînes</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;:
%2</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was changed: %n line(s) of the sheet are wrong.

%1</source>
        <translation>
            <numerusform>Rien n&apos;a été modifié&#xa0;: %n ligne de la feuille est erronée.

%1</numerusform>
            <numerusform>Rien n&apos;a été modifié&#xa0;: %n lignes de la feuille sont erronées.

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridSpinBox</name>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; it takes %2, so %3 was entered.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier&#xa0;; la valeur va %2, donc %3 a été saisi.</translation>
    </message>
    <message>
        <source>%1 is below %2; it takes %3, so %2 was entered.</source>
        <translation>%1 est inférieur à %2&#xa0;; la valeur va %3, donc %2 a été saisi.</translation>
    </message>
    <message>
        <source>%1 is above %2; it takes %3, so %2 was entered.</source>
        <translation>%1 est supérieur à %2&#xa0;; la valeur va %3, donc %2 a été saisi.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>À propos de &amp;Qt</translation>
    </message>
    <message>
        <source>About ORBITA-X Editor</source>
        <translation>À propos d&apos;ORBITA-X Editor</translation>
    </message>
    <message>
        <source>ORBITA-X Editor, version %1

Editor for the channel database of VELOX9 satellite receivers.

Running on Qt %2 (built with Qt %3).</source>
        <translation>ORBITA-X Editor, version %1

Éditeur de la base de données des chaînes des récepteurs satellite VELOX9.

Fonctionne avec Qt %2 (compilé avec Qt %3).</translation>
    </message>
</context>
<context>
    <name>NameEditing</name>
    <message>
        <source>&quot;%1&quot; cannot be stored: names in the channel list hold Western European (Latin-1) characters only.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être enregistré&#xa0;: les noms de la liste des chaînes ne contiennent que des caractères d&apos;Europe occidentale (Latin-1).</translation>
    </message>
</context>
<context>
    <name>NewChannelDialog</name>
    <message>
        <source>New Channel</source>
        <translation>Nouvelle chaîne</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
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
        <translation>Une chaîne TV a un PID vidéo</translation>
    </message>
    <message>
        <source>A radio channel has no video PID, and an audio or AC-3 PID</source>
        <translation>Une chaîne radio n&apos;a pas de PID vidéo, mais un PID audio ou AC-3</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type&#xa0;:</translation>
    </message>
    <message>
        <source>The channel is added at the end of its view with the next free number.</source>
        <translation>La chaîne est ajoutée à la fin de sa vue avec le prochain numéro libre.</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter la chaîne</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>One of the &amp;file&apos;s:</source>
        <translation>Un du &amp;fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Transponder of the file</source>
        <translation>Transpondeur du fichier</translation>
    </message>
    <message>
        <source>A ne&amp;w one:</source>
        <translation>Un nou&amp;veau&#xa0;:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satellite&#xa0;:</translation>
    </message>
    <message>
        <source>Frequency (MHz):</source>
        <translation>Fréquence (MHz)&#xa0;:</translation>
    </message>
    <message>
        <source>Symbol rate (kS/s):</source>
        <translation>Débit symbole (kS/s)&#xa0;:</translation>
    </message>
    <message>
        <source>Polarisation:</source>
        <translation>Polarisation&#xa0;:</translation>
    </message>
    <message>
        <source>The file has no transponders yet</source>
        <translation>Le fichier n&apos;a encore aucun transpondeur</translation>
    </message>
    <message>
        <source>The file has no satellite for a new transponder: add one on the Satellites page first</source>
        <translation>Le fichier n&apos;a aucun satellite pour un nouveau transpondeur&#xa0;: ajoutez-en d&apos;abord un dans la page Satellites</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): the channel goes on one of the file&apos;s</source>
        <translation>La table des transpondeurs est pleine (%1 transpondeurs)&#xa0;: la chaîne va sur un transpondeur du fichier</translation>
    </message>
    <message>
        <source>Service and PIDs</source>
        <translation>Service et PID</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>aucun satellite</translation>
    </message>
    <message>
        <source>%1: %2  %3 MHz %4 %5</source>
        <translation>%1&#xa0;: %2  %3 MHz %4 %5</translation>
    </message>
    <message>
        <source>The file has this transponder already (number %1): the channel goes on it.</source>
        <translation>Le fichier contient déjà ce transpondeur (numéro %1)&#xa0;: la chaîne va dessus.</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes.</source>
        <translation>La liste des chaînes est pleine&#xa0;: elle contient %1 chaînes, le maximum que le récepteur accepte.</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): choose one of the file&apos;s.</source>
        <translation>La table des transpondeurs est pleine (%1 transpondeurs)&#xa0;: choisissez un transpondeur du fichier.</translation>
    </message>
    <message>
        <source>Choose one of the file&apos;s transponders.</source>
        <translation>Choisissez l&apos;un des transpondeurs du fichier.</translation>
    </message>
    <message>
        <source>Choose the new transponder&apos;s satellite.</source>
        <translation>Choisissez le satellite du nouveau transpondeur.</translation>
    </message>
    <message>
        <source>The frequency is %1 to %2 MHz.</source>
        <translation>La fréquence va de %1 à %2 MHz.</translation>
    </message>
    <message>
        <source>The symbol rate is %1 to %2 kS/s.</source>
        <translation>Le débit symbole va de %1 à %2 kS/s.</translation>
    </message>
    <message>
        <source>A TV channel needs a video PID.</source>
        <translation>Une chaîne TV doit avoir un PID vidéo.</translation>
    </message>
    <message>
        <source>A radio channel has no video PID.</source>
        <translation>Une chaîne radio n&apos;a pas de PID vidéo.</translation>
    </message>
    <message>
        <source>A radio channel needs an audio or AC-3 PID.</source>
        <translation>Une chaîne radio doit avoir un PID audio ou AC-3.</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters.</source>
        <translation>Un nom contient au plus %1 caractères.</translation>
    </message>
    <message>
        <source>A channel has the highest number, 65535: renumber the channels first.</source>
        <translation>Une chaîne a le numéro le plus élevé, 65535&#xa0;: renumérotez d&apos;abord les chaînes.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore becomes the open list; Undo takes it back, and saving writes it to the file.</source>
        <translation>Sauvegardes de %1, la plus récente en premier. Celle que vous restaurez devient la liste ouverte&#xa0;; Annuler la reprend, et l&apos;enregistrement l&apos;écrit dans le fichier.</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservée le</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>What restoring changes</source>
        <translation>Ce que la restauration change</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>Nothing: the same as the open list</source>
        <translation>Rien&#xa0;: identique à la liste ouverte</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) back</source>
        <translation>
            <numerusform>%n chaîne revient</numerusform>
            <numerusform>%n chaînes reviennent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) gone</source>
        <translation>
            <numerusform>%n chaîne disparaît</numerusform>
            <numerusform>%n chaînes disparaissent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) changed</source>
        <translation>
            <numerusform>%n chaîne modifiée</numerusform>
            <numerusform>%n chaînes modifiées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s) differ</source>
        <translation>
            <numerusform>%n satellite diffère</numerusform>
            <numerusform>%n satellites diffèrent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite list(s) differ</source>
        <translation>
            <numerusform>%n liste de favoris diffère</numerusform>
            <numerusform>%n listes de favoris diffèrent</numerusform>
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
        <translation>aucune position</translation>
    </message>
    <message>
        <source>%1  at %2  (line %3, transponders: %4)</source>
        <translation>%1  à %2  (ligne %3, transpondeurs&#xa0;: %4)</translation>
    </message>
    <message>
        <source>No sat of %1 stands alone at the position of %2.
Import the transponders of this sat:</source>
        <translation>Aucun satellite de %1 n&apos;est seul à la position de %2.
Importer les transpondeurs de ce satellite&#xa0;:</translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message>
        <source>&quot;%1&quot; is not a number of degrees.

Type the orbital position as a number such as 19.2 (with &quot;.&quot; or &quot;,&quot; before the tenths) and choose E or W beside it. The satellite is unchanged.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de degrés.

Saisissez la position orbitale sous forme de nombre, par exemple 19.2 (avec «&#xa0;.&#xa0;» ou «&#xa0;,&#xa0;» avant les dixièmes), et choisissez E ou W à côté. Le satellite n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; degrees is beyond the largest orbital position, 180.0 east or west.

The satellite is unchanged.</source>
        <translation>«&#xa0;%1&#xa0;» degrés dépasse la plus grande position orbitale, 180.0 est ou ouest.

Le satellite n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>the channel list already holds %1 satellites, as many as the receiver keeps</source>
        <translation>la liste des chaînes contient déjà %1 satellites, le maximum que garde le récepteur</translation>
    </message>
    <message>
        <source>the channel list has no free satellite number left</source>
        <translation>la liste des chaînes n&apos;a plus de numéro de satellite libre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: %2. Rename a satellite you do not use instead.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ajouté&#xa0;: %2. Renommez plutôt un satellite que vous n&apos;utilisez pas.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» ne peut pas être supprimé&#xa0;: %n chaîne l&apos;utilise.

Supprimez d&apos;abord cette chaîne.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» ne peut pas être supprimé&#xa0;: %n chaînes l&apos;utilisent.

Supprimez d&apos;abord ces chaînes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation>
            <numerusform>«&#xa0;%1&#xa0;» ne peut pas être supprimé&#xa0;: %n transpondeur de la liste des chaînes y fait référence.</numerusform>
            <numerusform>«&#xa0;%1&#xa0;» ne peut pas être supprimé&#xa0;: %n transpondeurs de la liste des chaînes y font référence.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message>
        <source>  Select Satellite</source>
        <translation>  Choisir un satellite</translation>
    </message>
    <message>
        <source>Choose Satellites ...</source>
        <translation>Choisir les satellites ...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <source>  Edit Satellite</source>
        <translation>  Modifier le satellite</translation>
    </message>
    <message>
        <source>Satellite &amp;Name :</source>
        <translation>&amp;Nom du satellite&#xa0;:</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Reno&amp;mmer</translation>
    </message>
    <message>
        <source>&amp;Add  Satellite</source>
        <translation>A&amp;jouter un satellite</translation>
    </message>
    <message>
        <source>&amp;Degree :</source>
        <translation>&amp;Degrés&#xa0;:</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>Chan&amp;ger</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer le transpondeur</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Importer des transpondeurs...</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <source>The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, modulation and FEC, edited in place</source>
        <translation>La liste des transpondeurs du satellite choisi&#xa0;: fréquence, débit symbole, polarisation, norme, modulation et FEC, modifiables sur place</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Choose, name, place, add or delete a satellite</source>
        <translation>Choisir, nommer, positionner, ajouter ou supprimer un satellite</translation>
    </message>
    <message>
        <source>The satellite whose name, position and transponders are shown</source>
        <translation>Le satellite dont le nom, la position et les transpondeurs sont affichés</translation>
    </message>
    <message>
        <source>Delete satellite</source>
        <translation>Supprimer le satellite</translation>
    </message>
    <message>
        <source>Deletes the chosen satellite with its transponders</source>
        <translation>Supprime le satellite choisi avec ses transpondeurs</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>The name to rename the chosen satellite to, or to add a satellite by</source>
        <translation>Le nouveau nom du satellite choisi, ou le nom du satellite à ajouter</translation>
    </message>
    <message>
        <source>Rename satellite</source>
        <translation>Renommer le satellite</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the name typed</source>
        <translation>Donne au satellite choisi le nom saisi</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Adds a satellite by the name and position typed</source>
        <translation>Ajoute un satellite avec le nom et la position saisis</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>The satellite&apos;s orbital position in degrees, 0.0 to 180.0</source>
        <translation>La position orbitale du satellite en degrés, de 0.0 à 180.0</translation>
    </message>
    <message>
        <source>East or west</source>
        <translation>Est ou ouest</translation>
    </message>
    <message>
        <source>Whether the position is east or west</source>
        <translation>Indique si la position est à l&apos;est ou à l&apos;ouest</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>Changer la position</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the position typed</source>
        <translation>Donne au satellite choisi la position saisie</translation>
    </message>
    <message>
        <source>Deletes the selected satellite with its transponder list.</source>
        <translation>Supprime le satellite sélectionné avec sa liste de transpondeurs.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Ouvrez d&apos;abord une liste de chaînes.</translation>
    </message>
    <message>
        <source>There is no satellite to delete.</source>
        <translation>Il n&apos;y a aucun satellite à supprimer.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation>
            <numerusform>%n transpondeur importé depuis %1</numerusform>
            <numerusform>%n transpondeurs importés depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add  Satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Supprimer le satellite</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Check before saving</source>
        <translation>Vérification avant l&apos;enregistrement</translation>
    </message>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation>
            <numerusform>La vérification a relevé %n point à examiner avant que le fichier aille au récepteur&#xa0;:</numerusform>
            <numerusform>La vérification a relevé %n points à examiner avant que le fichier aille au récepteur&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway, or go back and mend them first?</source>
        <translation>Enregistrer quand même, ou revenir pour les corriger d&apos;abord&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Enregistrer quand même</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Revenir</translation>
    </message>
</context>
<context>
    <name>ScanImportDialog</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Pol</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norme</translation>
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
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importer des transpondeurs</translation>
    </message>
    <message>
        <source>From %1 into %2</source>
        <translation>De %1 vers %2</translation>
    </message>
    <message>
        <source>To add</source>
        <translation>À ajouter</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>Déjà présents</translation>
    </message>
    <message>
        <source>Cannot hold</source>
        <translation>Non pris en charge</translation>
    </message>
    <message>
        <source>Did not fit: %1 (a list holds at most %2 entries)</source>
        <translation>Manque de place&#xa0;: %1 (une liste contient au plus %2 entrées)</translation>
    </message>
    <message>
        <source>Did not fit</source>
        <translation>Manque de place</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>The language applies at the next start of the editor.</source>
        <translation>La langue s&apos;applique au prochain démarrage de l&apos;éditeur.</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of every file a save replaces</source>
        <translation>&amp;Conserver une copie de chaque fichier remplacé par un enregistrement</translation>
    </message>
    <message>
        <source>The copies are kept in the backups folder and listed by &quot;Restore Backup...&quot;</source>
        <translation>Les copies sont conservées dans le dossier des sauvegardes et listées par «&#xa0;Restaurer une sauvegarde...&#xa0;»</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Sauvegardes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Channels in the view the Channels page shows</source>
        <translation>Chaînes de la vue affichée par la page Chaînes</translation>
    </message>
    <message>
        <source>Version of the open database file</source>
        <translation>Version du fichier de base de données ouvert</translation>
    </message>
    <message>
        <source>Transponders of the satellite chosen on the Satellite Transponders page</source>
        <translation>Transpondeurs du satellite choisi sur la page Satellites et transpondeurs</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation>
            <numerusform>%n chaîne dans la vue</numerusform>
            <numerusform>%n chaînes dans la vue</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1 file, saved as version %2</source>
        <translation>Fichier de version %1, enregistré en version %2</translation>
    </message>
    <message>
        <source>Version %1 file</source>
        <translation>Fichier de version %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n transpondeur</numerusform>
            <numerusform>%1&#xa0;: %n transpondeurs</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Edit Channel</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Renommer la chaîne</translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation>Modifier la fréquence</translation>
    </message>
    <message>
        <source>Edit Symbol Rate</source>
        <translation>Modifier le débit symbole</translation>
    </message>
    <message>
        <source>Edit Polarisation</source>
        <translation>Modifier la polarisation</translation>
    </message>
    <message>
        <source>Edit CA</source>
        <translation>Modifier le CA</translation>
    </message>
    <message>
        <source>Edit Video PID</source>
        <translation>Modifier le PID vidéo</translation>
    </message>
    <message>
        <source>Edit Audio PID</source>
        <translation>Modifier le PID audio</translation>
    </message>
    <message>
        <source>Edit AC-3 PID</source>
        <translation>Modifier le PID AC-3</translation>
    </message>
    <message>
        <source>Edit TTX PID</source>
        <translation>Modifier le PID TTX</translation>
    </message>
    <message>
        <source>Edit PCR PID</source>
        <translation>Modifier le PID PCR</translation>
    </message>
    <message>
        <source>Edit PMT PID</source>
        <translation>Modifier le PID PMT</translation>
    </message>
    <message>
        <source>Edit Service ID</source>
        <translation>Modifier le Service ID</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Appliquer l&apos;ordre</translation>
    </message>
    <message>
        <source>Add %1 Channels to Favorite</source>
        <translation>Ajouter %1 chaînes aux favoris</translation>
    </message>
    <message>
        <source>Remove %1 Channels from Favorite</source>
        <translation>Retirer %1 chaînes des favoris</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Supprimer la liste</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Supprimer le satellite</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>Retirer des favoris</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Déplacer la chaîne</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Supprimer les chaînes</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer le transpondeur</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Ajouter un satellite</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Renommer le satellite</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Changer la position</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Ajouter une liste</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Renommer la liste</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importer des transpondeurs</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier le transpondeur</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>Modifier la norme</translation>
    </message>
    <message>
        <source>Edit Modulation</source>
        <translation>Modifier la modulation</translation>
    </message>
    <message>
        <source>Edit FEC</source>
        <translation>Modifier le FEC</translation>
    </message>
    <message>
        <source>Edit Pilot</source>
        <translation>Modifier le pilote</translation>
    </message>
</context>
<context>
    <name>StringGrid</name>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TEditorForm</name>
    <message>
        <source>&amp;Channels</source>
        <translation>&amp;Chaînes</translation>
    </message>
    <message>
        <source>&amp;Satellite Transponders</source>
        <translation>&amp;Satellites et transpondeurs</translation>
    </message>
    <message>
        <source>DiSEqC 1.1</source>
        <translation>DiSEqC 1.1</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>Fa&amp;voris</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
</context>
<context>
    <name>TMoveToForm</name>
    <message>
        <source>Move to</source>
        <translation>Déplacer vers</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>N° de chaîne</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number. Type the row to move the channel to, for example 12.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro de chaîne. Saisissez la ligne où déplacer la chaîne, par exemple 12.</translation>
    </message>
</context>
<context>
    <name>TransponderColumns</name>
    <message>
        <source>TP#</source>
        <translation>N° TP</translation>
    </message>
    <message>
        <source>The entry&apos;s place in the satellite&apos;s transponder list</source>
        <translation>La place de l&apos;entrée dans la liste des transpondeurs du satellite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz</source>
        <translation>La fréquence du transpondeur en MHz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Débit symbole</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s</source>
        <translation>Le débit symbole du transpondeur en kS/s</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Polarisation: H horizontal, V vertical</source>
        <translation>Polarisation&#xa0;: H horizontale, V verticale</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Norme</translation>
    </message>
    <message>
        <source>DVB-S or DVB-S2</source>
        <translation>DVB-S ou DVB-S2</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>QPSK, or 8PSK with DVB-S2</source>
        <translation>QPSK, ou 8PSK en DVB-S2</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The code rate of the forward error correction; the choices depend on standard and modulation</source>
        <translation>Le rendement de code de la correction d&apos;erreurs (FEC)&#xa0;; les choix dépendent de la norme et de la modulation</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Whether the DVB-S2 signal carries pilot symbols</source>
        <translation>Indique si le signal DVB-S2 contient des symboles pilotes</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, de %2 à %3</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>Import Transponders</source>
        <translation>Importer des transpondeurs</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has lines that are no part of a tuning file:</source>
        <translation>«&#xa0;%1&#xa0;» contient des lignes qui n&apos;appartiennent pas à un fichier de transpondeurs&#xa0;:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Cannot read the tuning file &quot;%1&quot;: %2.
Nothing was imported.</source>
        <translation>Impossible de lire le fichier de transpondeurs «&#xa0;%1&#xa0;»&#xa0;: %2.
Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>No transponders can be imported into %1: %2.</source>
        <translation>Aucun transpondeur ne peut être importé dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1, sat &quot;%2&quot;</source>
        <translation>%1, satellite «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>The sat &quot;%1&quot; of &quot;%2&quot; has values this import does not know:</source>
        <translation>Le satellite «&#xa0;%1&#xa0;» de «&#xa0;%2&#xa0;» a des valeurs que cette importation ne connaît pas&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as satellites.xml:</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être lu comme satellites.xml&#xa0;:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sat.
Nothing was imported.</source>
        <translation>«&#xa0;%1&#xa0;» ne contient aucun satellite.
Rien n&apos;a été importé.</translation>
    </message>
</context>
</TS>

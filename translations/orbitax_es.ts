<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddChannelCommand</name>
    <message>
        <source>New Channel</source>
        <translation>Nuevo canal</translation>
    </message>
</context>
<context>
    <name>AddChannelsCommand</name>
    <message>
        <source>Add Channels</source>
        <translation>Añadir canales</translation>
    </message>
</context>
<context>
    <name>AddChannelsDialog</name>
    <message>
        <source>4000 channels</source>
        <translation>4000 canales</translation>
    </message>
    <message>
        <source>600 transponders</source>
        <translation>600 transpondedores</translation>
    </message>
    <message>
        <source>256 satellites</source>
        <translation>256 satélites</translation>
    </message>
    <message>
        <source>no number left</source>
        <translation>no queda ningún número</translation>
    </message>
    <message>
        <source>no transponder in its file</source>
        <translation>ningún transpondedor en su archivo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Añadir canales</translation>
    </message>
    <message>
        <source>Tick the channels of &lt;b&gt;%1&lt;/b&gt; to add at the end of their views, with the next free numbers. Their transponders and satellites come along unless the open list has them.</source>
        <translation>Marque los canales de &lt;b&gt;%1&lt;/b&gt; que se añadirán al final de sus vistas, con los siguientes números libres. Sus transpondedores y satélites se añaden con ellos, salvo que la lista abierta ya los tenga.</translation>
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
        <translation>Todos</translation>
    </message>
    <message>
        <source>Find a name, service id or PID</source>
        <translation>Buscar un nombre, ID de servicio o PID</translation>
    </message>
    <message>
        <source>Tick Shown</source>
        <translation>Marcar los mostrados</translation>
    </message>
    <message>
        <source>Tick the selected channels, or every channel shown when none is selected</source>
        <translation>Marcar los canales seleccionados, o todos los canales mostrados si no hay ninguno seleccionado</translation>
    </message>
    <message>
        <source>Clear Shown</source>
        <translation>Desmarcar los mostrados</translation>
    </message>
    <message>
        <source>Favourite memberships too, into lists of the same name</source>
        <translation>También la pertenencia a favoritos, en listas del mismo nombre</translation>
    </message>
    <message>
        <source>Channels to add:</source>
        <translation>Canales que se añadirán:</translation>
    </message>
    <message>
        <source>Already present:</source>
        <translation>Ya presentes:</translation>
    </message>
    <message>
        <source>Cannot add:</source>
        <translation>No se pueden añadir:</translation>
    </message>
    <message>
        <source>Transponders to add:</source>
        <translation>Transpondedores que se añadirán:</translation>
    </message>
    <message>
        <source>Satellites to add:</source>
        <translation>Satélites que se añadirán:</translation>
    </message>
    <message>
        <source>Favourite lists to make:</source>
        <translation>Listas de favoritos que se crearán:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n membership(s) find no room)</source>
        <translation>
            <numerusform>%1 (%n pertenencia no encuentra sitio)</numerusform>
            <numerusform>%1 (%n pertenencias no encuentran sitio)</numerusform>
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
        <translation>La referencia no tiene listas de favoritos.</translation>
    </message>
    <message>
        <source>No list of the reference has partners for all its members.</source>
        <translation>Ninguna lista de la referencia tiene equivalentes para todos sus miembros.</translation>
    </message>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation>
            <numerusform>Se adopta la lista %1; sustituye a la lista abierta de su mismo número o se añade tras la última.</numerusform>
            <numerusform>Se adoptan las listas %1; cada una sustituye a la lista abierta de su mismo número o se añade tras la última.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation>
            <numerusform>
Se omite la lista %1, porque un miembro no tiene equivalente aquí.</numerusform>
            <numerusform>
Se omiten las listas %1, porque un miembro no tiene equivalente aquí.</numerusform>
        </translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Aplicar orden</translation>
    </message>
    <message>
        <source>The channels take the order they have in &lt;b&gt;%1&lt;/b&gt; (%2); the open list has %3. Each view keeps the numbers it holds.</source>
        <translation>Los canales toman el orden que tienen en &lt;b&gt;%1&lt;/b&gt; (%2); la lista abierta tiene %3. Cada vista conserva los números que contiene.</translation>
    </message>
    <message>
        <source>Matched, take the reference&apos;s order:</source>
        <translation>Coincidentes, toman el orden de la referencia:</translation>
    </message>
    <message>
        <source>New, follow in their current order:</source>
        <translation>Nuevos, siguen en su orden actual:</translation>
    </message>
    <message>
        <source>Gone, only in the reference:</source>
        <translation>Desaparecidos, solo en la referencia:</translation>
    </message>
    <message>
        <source>Take over the favourite lists whose members all match</source>
        <translation>Adoptar las listas de favoritos cuyos miembros coinciden todos</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ChannelAdding</name>
    <message>
        <source>&amp;New Channel...</source>
        <translation>&amp;Nuevo canal...</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes. Delete a channel to add another.</source>
        <translation>La lista de canales está llena: contiene %1 canales, los que admite el receptor. Elimine un canal para añadir otro.</translation>
    </message>
    <message>
        <source>The file has neither a transponder nor a satellite for a channel: add a satellite on the Satellites page first.</source>
        <translation>El archivo no tiene ni transpondedor ni satélite para un canal: añada primero un satélite en la página Satélites.</translation>
    </message>
    <message>
        <source>Adds a channel with its service id and PIDs at the end of its view</source>
        <translation>Añade un canal con su ID de servicio y sus PID al final de su vista</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Nuevo canal</translation>
    </message>
</context>
<context>
    <name>ChannelCellEdit</name>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a whole number from %3 to %4; the channel is unchanged.</source>
        <translation>&quot;%1&quot; no es un número. %2 admite un número entero de %3 a %4; el canal no se ha modificado.</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>Ch</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>The channel&apos;s place in this view; TV and radio channels are listed by channel number</source>
        <translation>La posición del canal en esta vista; los canales de TV y radio se ordenan por número de canal</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorito</translation>
    </message>
    <message>
        <source>Ticked when the channel is in the favourite list chosen on the left</source>
        <translation>Marcado cuando el canal está en la lista de favoritos elegida a la izquierda</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The channel&apos;s name as the receiver shows it, at most %1 characters</source>
        <translation>El nombre del canal tal como lo muestra el receptor, %1 caracteres como máximo</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>The number of the transponder that carries the channel</source>
        <translation>El número del transpondedor que transmite el canal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz, %1, shared by every channel on it</source>
        <translation>La frecuencia del transpondedor en MHz, %1, común a todos sus canales</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Tasa de símbolos</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s, %1</source>
        <translation>La tasa de símbolos del transpondedor en kS/s, %1</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>The transponder&apos;s polarisation: H horizontal, V vertical</source>
        <translation>La polarización del transpondedor: H horizontal, V vertical</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>The channel&apos;s conditional-access value</source>
        <translation>El valor de acceso condicional del canal</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>Packet id of the video stream; a channel with one is a TV channel</source>
        <translation>Identificador de paquete del flujo de vídeo; un canal que lo tiene es un canal de TV</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>Packet id of the audio stream</source>
        <translation>Identificador de paquete del flujo de audio</translation>
    </message>
    <message>
        <source>AC-3 PID</source>
        <translation>PID AC-3</translation>
    </message>
    <message>
        <source>Packet id of the AC-3 (Dolby Digital) audio stream</source>
        <translation>Identificador de paquete del flujo de audio AC-3 (Dolby Digital)</translation>
    </message>
    <message>
        <source>TTX PID</source>
        <translation>PID TTX</translation>
    </message>
    <message>
        <source>Packet id of the teletext stream</source>
        <translation>Identificador de paquete del flujo de teletexto</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>Packet id of the programme clock reference</source>
        <translation>Identificador de paquete de la referencia de reloj del programa (PCR)</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PID PMT</translation>
    </message>
    <message>
        <source>Packet id of the programme map table</source>
        <translation>Identificador de paquete de la tabla de mapa del programa (PMT)</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>ID de servicio</translation>
    </message>
    <message>
        <source>The channel&apos;s service id in its transport stream</source>
        <translation>El ID de servicio del canal en su flujo de transporte</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Buscar canales</translation>
    </message>
    <message>
        <source>Name, service id or PID of the channels to show</source>
        <translation>Nombre, ID de servicio o PID de los canales que se muestran</translation>
    </message>
    <message>
        <source>Channels found</source>
        <translation>Canales encontrados</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Cerrar la barra de búsqueda</translation>
    </message>
    <message>
        <source>Name, service id or PID</source>
        <translation>Nombre, ID de servicio o PID</translation>
    </message>
    <message>
        <source>Shows the channels whose name holds this text (in either case), or whose service id or a PID is this number. Esc closes the bar.</source>
        <translation>Muestra los canales cuyo nombre contiene este texto (sin distinguir mayúsculas y minúsculas) o cuyo ID de servicio o algún PID es este número. Esc cierra la barra.</translation>
    </message>
    <message>
        <source>Close the find bar and show every channel (Esc)</source>
        <translation>Cerrar la barra de búsqueda y mostrar todos los canales (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>D&amp;uplicates</source>
        <translation>Du&amp;plicados</translation>
    </message>
    <message>
        <source>Shows only the channels that have a twin: the same service id on the same transponder (frequency within 2 MHz, the same polarisation and satellite position), twins next to each other</source>
        <translation>Muestra solo los canales que tienen un gemelo: el mismo ID de servicio en el mismo transpondedor (frecuencia a menos de 2 MHz, la misma polarización y la misma posición de satélite), con los gemelos uno junto a otro</translation>
    </message>
    <message>
        <source>Show duplicates only</source>
        <translation>Mostrar solo duplicados</translation>
    </message>
</context>
<context>
    <name>ChannelPrint</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <translation>Satélite</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Favourite list %1</source>
        <translation>Lista de favoritos %1</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Canales de radio</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>Canales de TV</translation>
    </message>
    <message>
        <source>No channels in this view.</source>
        <translation>No hay canales en esta vista.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>  Channel Type</source>
        <translation>  Tipo de canal</translation>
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
        <translation>Fav&amp;oritos</translation>
    </message>
    <message>
        <source>  Favorites</source>
        <translation>  Favoritos</translation>
    </message>
    <message>
        <source>Choose Satellites</source>
        <translation>Elegir satélites</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Mover canal</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>The channels of the chosen view with their transponder&apos;s tuning data: edit a cell in place, tick a favourite list, drag rows to reorder</source>
        <translation>Los canales de la vista elegida con los datos de sintonía de su transpondedor: edite una celda en su sitio, marque una lista de favoritos, arrastre filas para reordenarlas</translation>
    </message>
    <message>
        <source>Channel view</source>
        <translation>Vista de canales</translation>
    </message>
    <message>
        <source>Which channels the grid shows</source>
        <translation>Qué canales muestra la tabla</translation>
    </message>
    <message>
        <source>Shows the TV channels</source>
        <translation>Muestra los canales de TV</translation>
    </message>
    <message>
        <source>Shows the radio channels</source>
        <translation>Muestra los canales de radio</translation>
    </message>
    <message>
        <source>Shows the channels of the favourite list chosen below</source>
        <translation>Muestra los canales de la lista de favoritos elegida abajo</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Lista de favoritos</translation>
    </message>
    <message>
        <source>The list whose channels the grid ticks and the favourite view shows</source>
        <translation>La lista cuyos canales marca la tabla y que muestra la vista de favoritos</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 channels, as many as a list can. Remove one from it before you add another.</source>
        <translation>&quot;%1&quot; ya contiene %2 canales, el máximo de una lista. Quite uno antes de añadir otro.</translation>
    </message>
    <message>
        <source>&amp;Find Channels...</source>
        <translation>&amp;Buscar canales...</translation>
    </message>
    <message>
        <source>Renumber in This Order</source>
        <translation>Renumerar en este orden</translation>
    </message>
    <message>
        <source>Gives the channels shown the numbers they hold between them, in the order shown</source>
        <translation>Da a los canales mostrados los números que ocupan entre ellos, en el orden mostrado</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Mover canales</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is full at %2 channels: %3 of the %4 channels were added, %5 were not.</source>
        <translation>&quot;%1&quot; está llena con %2 canales: se añadieron %3 de los %4 canales, %5 no.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while the view is sorted by a column: &quot;Renumber in This Order&quot; gives the channels the order shown, and clicking the sorted title until its arrow goes shows the view&apos;s order.</source>
        <translation>No se pueden arrastrar filas mientras la vista está ordenada por una columna: &quot;Renumerar en este orden&quot; da a los canales el orden mostrado, y al hacer clic en el título ordenado hasta que desaparezca su flecha se vuelve al orden de la vista.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while only the duplicates are shown: click &quot;Duplicates&quot; again to see the view&apos;s order.</source>
        <translation>No se pueden arrastrar filas mientras solo se muestran los duplicados: vuelva a hacer clic en &quot;Duplicados&quot; para ver el orden de la vista.</translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Import Channel List</source>
        <translation>Importar lista de canales</translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message>
        <source>No. %1 &quot;%2&quot;</source>
        <translation>N.º %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <translation>%1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importar lista de canales</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n fila</numerusform>
            <numerusform>%n filas</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2): %3 renumbered, %4 renamed, %5 with new PIDs, %6 with new favourite lists.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2): %3 renumerados, %4 renombrados, %5 con PID nuevos, %6 con listas de favoritos nuevas.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>audio PID</source>
        <translation>PID de audio</translation>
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
        <translation>PID de teletexto</translation>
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
        <translation>Lista de favoritos %1 &quot;%2&quot;: %3 añadidos</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 taken away</source>
        <translation>Lista de favoritos %1 &quot;%2&quot;: %3 quitados</translation>
    </message>
    <message>
        <source>The sheet changes nothing.</source>
        <translation>La hoja no cambia nada.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Binary File(*.bin *.BIN);;All files (*)</source>
        <translation>Archivo binario (*.bin *.BIN);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved.
Save them?</source>
        <translation>La lista de canales tiene cambios sin guardar.
¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here.

Overwrite it with this channel list and lose those changes, or save this channel list under another name?</source>
        <translation>%1 ha sido modificado por otro programa desde que se abrió o guardó aquí.

¿Desea sobrescribirlo con esta lista de canales y perder esos cambios, o guardar esta lista de canales con otro nombre?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>CSV File(*.csv);;All files (*)</source>
        <translation>Archivo CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importar transpondedores</translation>
    </message>
    <message>
        <source>DVB-S tuning files (*)</source>
        <translation>Archivos de sintonización DVB-S (*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Aplicar orden desde</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All files (*)</source>
        <translation>Archivo PDF(*.pdf);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importar lista de canales</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>Archivos CSV (*.csv *.CSV);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Add Channels From</source>
        <translation>Añadir canales de otro archivo</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Preferencias...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>&amp;Mover a</translation>
    </message>
</context>
<context>
    <name>FavListColumns</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>The list&apos;s number</source>
        <translation>El número de la lista</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Nombre de la lista</translation>
    </message>
    <message>
        <source>The list&apos;s name, at most %1 characters</source>
        <translation>El nombre de la lista, %1 caracteres como máximo</translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favourite lists</source>
        <translation>Listas de favoritos</translation>
    </message>
    <message>
        <source>The favourite lists by number and name; edit a name in place</source>
        <translation>Las listas de favoritos por número y nombre; edite un nombre en su sitio</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Añadir lista</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Eliminar lista</translation>
    </message>
    <message>
        <source>Adds a favourite list named &quot;Favorite N&quot;.</source>
        <translation>Añade una lista de favoritos llamada &quot;Favorite N&quot;.</translation>
    </message>
    <message>
        <source>A channel list holds at most %1 favourite lists.</source>
        <translation>Una lista de canales contiene como máximo %1 listas de favoritos.</translation>
    </message>
    <message>
        <source>Open a channel list first: its file keeps the favourite lists.</source>
        <translation>Abra primero una lista de canales: su archivo guarda las listas de favoritos.</translation>
    </message>
    <message>
        <source>Deletes the chosen list; its channels stay.</source>
        <translation>Elimina la lista elegida; sus canales se conservan.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Abra primero una lista de canales.</translation>
    </message>
    <message>
        <source>There is no favourite list to delete.</source>
        <translation>No hay ninguna lista de favoritos que eliminar.</translation>
    </message>
    <message>
        <source>Click the list to delete first.</source>
        <translation>Haga clic primero en la lista que desea eliminar.</translation>
    </message>
    <message>
        <source>Delete favourite list %1, &quot;%2&quot;?</source>
        <translation>¿Eliminar la lista de favoritos %1, &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>

Its %1 stay in the channel list.</source>
        <translation>

Sus canales (%1) se conservan en la lista de canales.</translation>
    </message>
    <message>
        <source>
The lists after it move up one number.</source>
        <translation>
Las listas siguientes suben un número.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <source>&amp;Apply Order From...</source>
        <translation>Aplicar &amp;orden de otro archivo...</translation>
    </message>
    <message>
        <source>Give the channels the order they have in another database file</source>
        <translation>Dar a los canales el orden que tienen en otro archivo de base de datos</translation>
    </message>
    <message>
        <source>Export &amp;Channels...</source>
        <translation>Exportar ca&amp;nales...</translation>
    </message>
    <message>
        <source>Export &amp;Transponders...</source>
        <translation>Exportar &amp;transpondedores...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>%1

This file no longer exists, so it was taken off the list of recent files.</source>
        <translation>%1

Este archivo ya no existe, así que se ha quitado de la lista de archivos recientes.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Incorrect File

%1:
%2</source>
        <translation>Archivo incorrecto

%1:
%2</translation>
    </message>
    <message>
        <source>%1 is a version-1 file: choose where to save the list in the newer layout</source>
        <translation>%1 es un archivo de versión 1: elija dónde guardar la lista con el formato nuevo</translation>
    </message>
    <message>
        <source>The channel list could not be saved to %1:
%2

The file on disk is unchanged.</source>
        <translation>No se pudo guardar la lista de canales en %1:
%2

El archivo del disco no se ha modificado.</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Aplicar orden</translation>
    </message>
    <message>
        <source>The order could not be taken from %1:
%2

Nothing was changed.</source>
        <translation>No se pudo tomar el orden de %1:
%2

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Exportar canales</translation>
    </message>
    <message>
        <source>Export Transponders</source>
        <translation>Exportar transpondedores</translation>
    </message>
    <message>
        <source>The export could not be written to %1:
%2</source>
        <translation>No se pudo escribir la exportación en %1:
%2</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>&amp;Volver a la versión guardada</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and load the file again from disk</source>
        <translation>Descartar los cambios sin guardar y volver a cargar el archivo desde el disco</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurar copia de seg&amp;uridad...</translation>
    </message>
    <message>
        <source>Choose a copy that an earlier save replaced and make it the open list, in one step to undo</source>
        <translation>Elegir una copia que un guardado anterior reemplazó y convertirla en la lista abierta, en un solo paso que se puede deshacer</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>No se puede leer: %1</translation>
    </message>
    <message>
        <source>Not a channel list: %1</source>
        <translation>No es una lista de canales: %1</translation>
    </message>
    <message>
        <source>The channel list was not saved to %1: a backup of the file it replaces could not be kept (%2).

The file on disk is unchanged. Backups can be turned off under Edit, Settings.</source>
        <translation>La lista de canales no se guardó en %1: no se pudo conservar una copia de seguridad del archivo que reemplaza (%2).

El archivo del disco no se ha modificado. Las copias de seguridad se pueden desactivar en Editar, Preferencias.</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Volver a la versión guardada</translation>
    </message>
    <message>
        <source>Discard every unsaved change and load %1 again from disk?</source>
        <translation>¿Descartar todos los cambios sin guardar y volver a cargar %1 desde el disco?</translation>
    </message>
    <message>
        <source>%1 could not be loaded again:
%2

Nothing was changed.</source>
        <translation>No se pudo volver a cargar %1:
%2

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>No backup of %1 has been kept yet: a save keeps one of the file it replaces.</source>
        <translation>Todavía no se ha conservado ninguna copia de seguridad de %1: cada guardado conserva una del archivo que reemplaza.</translation>
    </message>
    <message>
        <source>The backup of %1 from %2 could not be restored:
%3

Nothing was changed.</source>
        <translation>No se pudo restaurar la copia de seguridad de %1 del %2:
%3

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Add C&amp;hannels From...</source>
        <translation>Añadir canal&amp;es de otro archivo...</translation>
    </message>
    <message>
        <source>Copy channels of another database file into this one</source>
        <translation>Copiar canales de otro archivo de base de datos en este</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>Exportar P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Import Channel List...</source>
        <translation>Importar &amp;lista de canales...</translation>
    </message>
    <message>
        <source>Take the numbers, names, PIDs and favourite lists of an edited channel export</source>
        <translation>Tomar los números, nombres, PID y listas de favoritos de una exportación de canales editada</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Añadir canales</translation>
    </message>
    <message>
        <source>The channels could not be read from %1:
%2

Nothing was changed.</source>
        <translation>No se pudieron leer los canales de %1:
%2

No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>No se pudo escribir el PDF en %1:
%2</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Importar lista de canales</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>No se pudo leer %1:
%2</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was changed: %n line(s) of the sheet are wrong.

%1</source>
        <translation>
            <numerusform>No se ha cambiado nada: %n línea de la hoja es incorrecta.

%1</numerusform>
            <numerusform>No se ha cambiado nada: %n líneas de la hoja son incorrectas.

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridSpinBox</name>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; it takes %2, so %3 was entered.</source>
        <translation>&quot;%1&quot; no es un número entero; admite valores %2, así que se ha introducido %3.</translation>
    </message>
    <message>
        <source>%1 is below %2; it takes %3, so %2 was entered.</source>
        <translation>%1 es menor que %2; admite valores %3, así que se ha introducido %2.</translation>
    </message>
    <message>
        <source>%1 is above %2; it takes %3, so %2 was entered.</source>
        <translation>%1 es mayor que %2; admite valores %3, así que se ha introducido %2.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>About ORBITA-X Editor</source>
        <translation>Acerca de ORBITA-X Editor</translation>
    </message>
    <message>
        <source>ORBITA-X Editor, version %1

Editor for the channel database of VELOX9 satellite receivers.

Running on Qt %2 (built with Qt %3).</source>
        <translation>ORBITA-X Editor, versión %1

Editor de la base de datos de canales de los receptores de satélite VELOX9.

Se ejecuta con Qt %2 (compilado con Qt %3).</translation>
    </message>
</context>
<context>
    <name>NameEditing</name>
    <message>
        <source>&quot;%1&quot; cannot be stored: names in the channel list hold Western European (Latin-1) characters only.</source>
        <translation>&quot;%1&quot; no se puede guardar: los nombres de la lista de canales solo admiten caracteres de Europa occidental (Latin-1).</translation>
    </message>
</context>
<context>
    <name>NewChannelDialog</name>
    <message>
        <source>New Channel</source>
        <translation>Nuevo canal</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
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
        <translation>Un canal de TV tiene un PID de vídeo</translation>
    </message>
    <message>
        <source>A radio channel has no video PID, and an audio or AC-3 PID</source>
        <translation>Un canal de radio no tiene PID de vídeo, y sí un PID de audio o AC-3</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>The channel is added at the end of its view with the next free number.</source>
        <translation>El canal se añade al final de su vista con el siguiente número libre.</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>One of the &amp;file&apos;s:</source>
        <translation>Uno del &amp;archivo:</translation>
    </message>
    <message>
        <source>Transponder of the file</source>
        <translation>Transpondedor del archivo</translation>
    </message>
    <message>
        <source>A ne&amp;w one:</source>
        <translation>Uno nue&amp;vo:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Satélite:</translation>
    </message>
    <message>
        <source>Frequency (MHz):</source>
        <translation>Frecuencia (MHz):</translation>
    </message>
    <message>
        <source>Symbol rate (kS/s):</source>
        <translation>Tasa de símbolos (kS/s):</translation>
    </message>
    <message>
        <source>Polarisation:</source>
        <translation>Polarización:</translation>
    </message>
    <message>
        <source>The file has no transponders yet</source>
        <translation>El archivo aún no tiene transpondedores</translation>
    </message>
    <message>
        <source>The file has no satellite for a new transponder: add one on the Satellites page first</source>
        <translation>El archivo no tiene ningún satélite para un transpondedor nuevo: añada uno primero en la página Satélites</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): the channel goes on one of the file&apos;s</source>
        <translation>La tabla de transpondedores está llena (%1 transpondedores): el canal va en uno de los del archivo</translation>
    </message>
    <message>
        <source>Service and PIDs</source>
        <translation>Servicio y PID</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>ningún satélite</translation>
    </message>
    <message>
        <source>%1: %2  %3 MHz %4 %5</source>
        <translation>%1: %2  %3 MHz %4 %5</translation>
    </message>
    <message>
        <source>The file has this transponder already (number %1): the channel goes on it.</source>
        <translation>El archivo ya tiene este transpondedor (número %1): el canal va en él.</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes.</source>
        <translation>La lista de canales está llena: contiene %1 canales, los que admite el receptor.</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): choose one of the file&apos;s.</source>
        <translation>La tabla de transpondedores está llena (%1 transpondedores): elija uno de los del archivo.</translation>
    </message>
    <message>
        <source>Choose one of the file&apos;s transponders.</source>
        <translation>Elija uno de los transpondedores del archivo.</translation>
    </message>
    <message>
        <source>Choose the new transponder&apos;s satellite.</source>
        <translation>Elija el satélite del transpondedor nuevo.</translation>
    </message>
    <message>
        <source>The frequency is %1 to %2 MHz.</source>
        <translation>La frecuencia va de %1 a %2 MHz.</translation>
    </message>
    <message>
        <source>The symbol rate is %1 to %2 kS/s.</source>
        <translation>La tasa de símbolos va de %1 a %2 kS/s.</translation>
    </message>
    <message>
        <source>A TV channel needs a video PID.</source>
        <translation>Un canal de TV necesita un PID de vídeo.</translation>
    </message>
    <message>
        <source>A radio channel has no video PID.</source>
        <translation>Un canal de radio no tiene PID de vídeo.</translation>
    </message>
    <message>
        <source>A radio channel needs an audio or AC-3 PID.</source>
        <translation>Un canal de radio necesita un PID de audio o AC-3.</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters.</source>
        <translation>Un nombre tiene como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>A channel has the highest number, 65535: renumber the channels first.</source>
        <translation>Un canal tiene el número más alto, 65535: renumere primero los canales.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore becomes the open list; Undo takes it back, and saving writes it to the file.</source>
        <translation>Copias de seguridad de %1, la más reciente primero. La que restaure pasa a ser la lista abierta; Deshacer la retira, y al guardar se escribe en el archivo.</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservada</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>What restoring changes</source>
        <translation>Qué cambia al restaurar</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Nothing: the same as the open list</source>
        <translation>Nada: igual que la lista abierta</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) back</source>
        <translation>
            <numerusform>%n canal vuelve</numerusform>
            <numerusform>%n canales vuelven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) gone</source>
        <translation>
            <numerusform>%n canal desaparece</numerusform>
            <numerusform>%n canales desaparecen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) changed</source>
        <translation>
            <numerusform>%n canal cambiado</numerusform>
            <numerusform>%n canales cambiados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s) differ</source>
        <translation>
            <numerusform>%n satélite difiere</numerusform>
            <numerusform>%n satélites difieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite list(s) differ</source>
        <translation>
            <numerusform>%n lista de favoritos difiere</numerusform>
            <numerusform>%n listas de favoritos difieren</numerusform>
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
        <translation>sin posición</translation>
    </message>
    <message>
        <source>%1  at %2  (line %3, transponders: %4)</source>
        <translation>%1  en %2  (línea %3, transpondedores: %4)</translation>
    </message>
    <message>
        <source>No sat of %1 stands alone at the position of %2.
Import the transponders of this sat:</source>
        <translation>Ningún satélite de %1 está solo en la posición de %2.
Importar los transpondedores de este satélite:</translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message>
        <source>&quot;%1&quot; is not a number of degrees.

Type the orbital position as a number such as 19.2 (with &quot;.&quot; or &quot;,&quot; before the tenths) and choose E or W beside it. The satellite is unchanged.</source>
        <translation>&quot;%1&quot; no es un número de grados.

Escriba la posición orbital como un número, por ejemplo 19.2 (con &quot;.&quot; o &quot;,&quot; antes de las décimas), y elija E o W a su lado. El satélite no se ha modificado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; degrees is beyond the largest orbital position, 180.0 east or west.

The satellite is unchanged.</source>
        <translation>&quot;%1&quot; grados supera la mayor posición orbital, 180.0 este u oeste.

El satélite no se ha modificado.</translation>
    </message>
    <message>
        <source>the channel list already holds %1 satellites, as many as the receiver keeps</source>
        <translation>la lista de canales ya contiene %1 satélites, el máximo que guarda el receptor</translation>
    </message>
    <message>
        <source>the channel list has no free satellite number left</source>
        <translation>la lista de canales no tiene ningún número de satélite libre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: %2. Rename a satellite you do not use instead.</source>
        <translation>&quot;%1&quot; no se puede añadir: %2. Cambie el nombre de un satélite que no use.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation>
            <numerusform>&quot;%1&quot; no se puede eliminar: lo usa %n canal.

Elimine primero ese canal.</numerusform>
            <numerusform>&quot;%1&quot; no se puede eliminar: lo usan %n canales.

Elimine primero esos canales.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation>
            <numerusform>&quot;%1&quot; no se puede eliminar: %n transpondedor de la lista de canales hace referencia a él.</numerusform>
            <numerusform>&quot;%1&quot; no se puede eliminar: %n transpondedores de la lista de canales hacen referencia a él.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message>
        <source>  Select Satellite</source>
        <translation>  Seleccionar satélite</translation>
    </message>
    <message>
        <source>Choose Satellites ...</source>
        <translation>Elegir satélites ...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>  Edit Satellite</source>
        <translation>  Editar satélite</translation>
    </message>
    <message>
        <source>Satellite &amp;Name :</source>
        <translation>&amp;Nombre del satélite:</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Reno&amp;mbrar</translation>
    </message>
    <message>
        <source>&amp;Add  Satellite</source>
        <translation>Aña&amp;dir satélite</translation>
    </message>
    <message>
        <source>&amp;Degree :</source>
        <translation>&amp;Grados:</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>Cam&amp;biar</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Importar transpondedores...</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondedores</translation>
    </message>
    <message>
        <source>The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, modulation and FEC, edited in place</source>
        <translation>La lista de transpondedores del satélite elegido: frecuencia, tasa de símbolos, polarización, estándar, modulación y FEC, editables en su sitio</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Choose, name, place, add or delete a satellite</source>
        <translation>Elegir, nombrar, situar, añadir o eliminar un satélite</translation>
    </message>
    <message>
        <source>The satellite whose name, position and transponders are shown</source>
        <translation>El satélite cuyo nombre, posición y transpondedores se muestran</translation>
    </message>
    <message>
        <source>Delete satellite</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Deletes the chosen satellite with its transponders</source>
        <translation>Elimina el satélite elegido con sus transpondedores</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Nombre del satélite</translation>
    </message>
    <message>
        <source>The name to rename the chosen satellite to, or to add a satellite by</source>
        <translation>El nombre nuevo del satélite elegido, o el nombre con el que añadir un satélite</translation>
    </message>
    <message>
        <source>Rename satellite</source>
        <translation>Renombrar satélite</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the name typed</source>
        <translation>Da al satélite elegido el nombre escrito</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Adds a satellite by the name and position typed</source>
        <translation>Añade un satélite con el nombre y la posición escritos</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>The satellite&apos;s orbital position in degrees, 0.0 to 180.0</source>
        <translation>La posición orbital del satélite en grados, de 0.0 a 180.0</translation>
    </message>
    <message>
        <source>East or west</source>
        <translation>Este u oeste</translation>
    </message>
    <message>
        <source>Whether the position is east or west</source>
        <translation>Si la posición es este u oeste</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>Cambiar posición</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the position typed</source>
        <translation>Da al satélite elegido la posición escrita</translation>
    </message>
    <message>
        <source>Deletes the selected satellite with its transponder list.</source>
        <translation>Elimina el satélite seleccionado con su lista de transpondedores.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Abra primero una lista de canales.</translation>
    </message>
    <message>
        <source>There is no satellite to delete.</source>
        <translation>No hay ningún satélite que eliminar.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation>
            <numerusform>Se ha importado %n transpondedor de %1</numerusform>
            <numerusform>Se han importado %n transpondedores de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add  Satellite</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Eliminar satélite</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Check before saving</source>
        <translation>Comprobación antes de guardar</translation>
    </message>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation>
            <numerusform>La comprobación ha encontrado %n punto que revisar antes de que el archivo vaya al receptor:</numerusform>
            <numerusform>La comprobación ha encontrado %n puntos que revisar antes de que el archivo vaya al receptor:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway, or go back and mend them first?</source>
        <translation>¿Guardar de todos modos, o volver y corregirlos primero?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Guardar de todos modos</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Volver</translation>
    </message>
</context>
<context>
    <name>ScanImportDialog</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Tasa de símbolos</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Pol</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulación</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Piloto</translation>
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
        <translation>Importar transpondedores</translation>
    </message>
    <message>
        <source>From %1 into %2</source>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>To add</source>
        <translation>Por añadir</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>Ya presentes</translation>
    </message>
    <message>
        <source>Cannot hold</source>
        <translation>No admitidos</translation>
    </message>
    <message>
        <source>Did not fit: %1 (a list holds at most %2 entries)</source>
        <translation>Sin espacio: %1 (una lista contiene como máximo %2 entradas)</translation>
    </message>
    <message>
        <source>Did not fit</source>
        <translation>Sin espacio</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>The language applies at the next start of the editor.</source>
        <translation>El idioma se aplica la próxima vez que se inicie el editor.</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of every file a save replaces</source>
        <translation>&amp;Conservar una copia de cada archivo que se reemplaza al guardar</translation>
    </message>
    <message>
        <source>The copies are kept in the backups folder and listed by &quot;Restore Backup...&quot;</source>
        <translation>Las copias se conservan en la carpeta de copias de seguridad y se listan en &quot;Restaurar copia de seguridad...&quot;</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Copias de seguridad:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Channels in the view the Channels page shows</source>
        <translation>Canales de la vista que muestra la página Canales</translation>
    </message>
    <message>
        <source>Version of the open database file</source>
        <translation>Versión del archivo de base de datos abierto</translation>
    </message>
    <message>
        <source>Transponders of the satellite chosen on the Satellite Transponders page</source>
        <translation>Transpondedores del satélite elegido en la página Satélites y transpondedores</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation>
            <numerusform>%n canal en la vista</numerusform>
            <numerusform>%n canales en la vista</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1 file, saved as version %2</source>
        <translation>Archivo de versión %1, guardado como versión %2</translation>
    </message>
    <message>
        <source>Version %1 file</source>
        <translation>Archivo de versión %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation>
            <numerusform>%1: %n transpondedor</numerusform>
            <numerusform>%1: %n transpondedores</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Renombrar canal</translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation>Editar frecuencia</translation>
    </message>
    <message>
        <source>Edit Symbol Rate</source>
        <translation>Editar tasa de símbolos</translation>
    </message>
    <message>
        <source>Edit Polarisation</source>
        <translation>Editar polarización</translation>
    </message>
    <message>
        <source>Edit CA</source>
        <translation>Editar CA</translation>
    </message>
    <message>
        <source>Edit Video PID</source>
        <translation>Editar PID de vídeo</translation>
    </message>
    <message>
        <source>Edit Audio PID</source>
        <translation>Editar PID de audio</translation>
    </message>
    <message>
        <source>Edit AC-3 PID</source>
        <translation>Editar PID AC-3</translation>
    </message>
    <message>
        <source>Edit TTX PID</source>
        <translation>Editar PID TTX</translation>
    </message>
    <message>
        <source>Edit PCR PID</source>
        <translation>Editar PID PCR</translation>
    </message>
    <message>
        <source>Edit PMT PID</source>
        <translation>Editar PID PMT</translation>
    </message>
    <message>
        <source>Edit Service ID</source>
        <translation>Editar ID de servicio</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Aplicar orden</translation>
    </message>
    <message>
        <source>Add %1 Channels to Favorite</source>
        <translation>Añadir %1 canales a favoritos</translation>
    </message>
    <message>
        <source>Remove %1 Channels from Favorite</source>
        <translation>Quitar %1 canales de favoritos</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Eliminar lista</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Eliminar satélite</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Mover canal</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Eliminar canales</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Añadir satélite</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Renombrar satélite</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Cambiar posición</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Añadir lista</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Renombrar lista</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Importar transpondedores</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>Editar estándar</translation>
    </message>
    <message>
        <source>Edit Modulation</source>
        <translation>Editar modulación</translation>
    </message>
    <message>
        <source>Edit FEC</source>
        <translation>Editar FEC</translation>
    </message>
    <message>
        <source>Edit Pilot</source>
        <translation>Editar piloto</translation>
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
        <translation>&amp;Canales</translation>
    </message>
    <message>
        <source>&amp;Satellite Transponders</source>
        <translation>&amp;Satélites y transpondedores</translation>
    </message>
    <message>
        <source>DiSEqC 1.1</source>
        <translation>DiSEqC 1.1</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>Fa&amp;voritos</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
</context>
<context>
    <name>TMoveToForm</name>
    <message>
        <source>Move to</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>N.º de canal</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number. Type the row to move the channel to, for example 12.</source>
        <translation>&quot;%1&quot; no es un número de canal. Escriba la fila a la que mover el canal, por ejemplo 12.</translation>
    </message>
</context>
<context>
    <name>TransponderColumns</name>
    <message>
        <source>TP#</source>
        <translation>N.º TP</translation>
    </message>
    <message>
        <source>The entry&apos;s place in the satellite&apos;s transponder list</source>
        <translation>La posición de la entrada en la lista de transpondedores del satélite</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz</source>
        <translation>La frecuencia del transpondedor en MHz</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Tasa de símbolos</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s</source>
        <translation>La tasa de símbolos del transpondedor en kS/s</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>Polarisation: H horizontal, V vertical</source>
        <translation>Polarización: H horizontal, V vertical</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>DVB-S or DVB-S2</source>
        <translation>DVB-S o DVB-S2</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulación</translation>
    </message>
    <message>
        <source>QPSK, or 8PSK with DVB-S2</source>
        <translation>QPSK, u 8PSK con DVB-S2</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The code rate of the forward error correction; the choices depend on standard and modulation</source>
        <translation>La tasa de código de la corrección de errores (FEC); las opciones dependen del estándar y la modulación</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Piloto</translation>
    </message>
    <message>
        <source>Whether the DVB-S2 signal carries pilot symbols</source>
        <translation>Si la señal DVB-S2 lleva símbolos piloto</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, de %2 a %3</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>Import Transponders</source>
        <translation>Importar transpondedores</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has lines that are no part of a tuning file:</source>
        <translation>&quot;%1&quot; tiene líneas que no forman parte de un archivo de sintonización:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se ha importado nada.</translation>
    </message>
    <message>
        <source>Cannot read the tuning file &quot;%1&quot;: %2.
Nothing was imported.</source>
        <translation>No se puede leer el archivo de sintonización &quot;%1&quot;: %2.
No se ha importado nada.</translation>
    </message>
    <message>
        <source>No transponders can be imported into %1: %2.</source>
        <translation>No se puede importar ningún transpondedor en %1: %2.</translation>
    </message>
    <message>
        <source>%1, sat &quot;%2&quot;</source>
        <translation>%1, satélite &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The sat &quot;%1&quot; of &quot;%2&quot; has values this import does not know:</source>
        <translation>El satélite &quot;%1&quot; de &quot;%2&quot; tiene valores que esta importación no conoce:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as satellites.xml:</source>
        <translation>&quot;%1&quot; no se puede leer como satellites.xml:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sat.
Nothing was imported.</source>
        <translation>&quot;%1&quot; no contiene ningún satélite.
No se ha importado nada.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AddChannelCommand</name>
    <message>
        <source>New Channel</source>
        <translation>Yeni Kanal</translation>
    </message>
</context>
<context>
    <name>AddChannelsCommand</name>
    <message>
        <source>Add Channels</source>
        <translation>Kanal Ekle</translation>
    </message>
</context>
<context>
    <name>AddChannelsDialog</name>
    <message>
        <source>4000 channels</source>
        <translation>4000 kanal</translation>
    </message>
    <message>
        <source>600 transponders</source>
        <translation>600 transponder</translation>
    </message>
    <message>
        <source>256 satellites</source>
        <translation>256 uydu</translation>
    </message>
    <message>
        <source>no number left</source>
        <translation>boş numara kalmadı</translation>
    </message>
    <message>
        <source>no transponder in its file</source>
        <translation>dosyasında transponder yok</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Kanal Ekle</translation>
    </message>
    <message>
        <source>Tick the channels of &lt;b&gt;%1&lt;/b&gt; to add at the end of their views, with the next free numbers. Their transponders and satellites come along unless the open list has them.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; dosyasından, görünümlerinin sonuna sıradaki boş numaralarla eklenecek kanalları işaretleyin. Açık listede yoksa transponderleri ve uyduları da birlikte eklenir.</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Find a name, service id or PID</source>
        <translation>Ad, servis ID veya PID ara</translation>
    </message>
    <message>
        <source>Tick Shown</source>
        <translation>Gösterilenleri İşaretle</translation>
    </message>
    <message>
        <source>Tick the selected channels, or every channel shown when none is selected</source>
        <translation>Seçili kanalları ya da hiçbiri seçili değilse gösterilen tüm kanalları işaretle</translation>
    </message>
    <message>
        <source>Clear Shown</source>
        <translation>Gösterilenlerin İşaretini Kaldır</translation>
    </message>
    <message>
        <source>Favourite memberships too, into lists of the same name</source>
        <translation>Favori üyelikleri de, aynı adlı listelere</translation>
    </message>
    <message>
        <source>Channels to add:</source>
        <translation>Eklenecek kanallar:</translation>
    </message>
    <message>
        <source>Already present:</source>
        <translation>Zaten var olanlar:</translation>
    </message>
    <message>
        <source>Cannot add:</source>
        <translation>Eklenemeyenler:</translation>
    </message>
    <message>
        <source>Transponders to add:</source>
        <translation>Eklenecek transponderler:</translation>
    </message>
    <message>
        <source>Satellites to add:</source>
        <translation>Eklenecek uydular:</translation>
    </message>
    <message>
        <source>Favourite lists to make:</source>
        <translation>Oluşturulacak favori listeleri:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n membership(s) find no room)</source>
        <translation>
            <numerusform>%1 (%n üyelik için yer yok)</numerusform>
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
        <translation>Referansta favori listesi yok.</translation>
    </message>
    <message>
        <source>No list of the reference has partners for all its members.</source>
        <translation>Referanstaki hiçbir listenin tüm kanallarının burada karşılığı yok.</translation>
    </message>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation>
            <numerusform>Alınan listeler: %1; her biri aynı numaralı açık listenin yerini alır ya da sonuncunun ardına eklenir.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation>
            <numerusform>
Bir kanalının burada karşılığı olmadığı için atlanan listeler: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Sırayı Uygula</translation>
    </message>
    <message>
        <source>The channels take the order they have in &lt;b&gt;%1&lt;/b&gt; (%2); the open list has %3. Each view keeps the numbers it holds.</source>
        <translation>Kanallar &lt;b&gt;%1&lt;/b&gt; dosyasındaki (%2) sıralarını alır; açık listede %3 var. Her görünüm kendi numaralarını korur.</translation>
    </message>
    <message>
        <source>Matched, take the reference&apos;s order:</source>
        <translation>Eşleşenler, referansın sırasını alır:</translation>
    </message>
    <message>
        <source>New, follow in their current order:</source>
        <translation>Yeniler, mevcut sıralarıyla ardından gelir:</translation>
    </message>
    <message>
        <source>Gone, only in the reference:</source>
        <translation>Kaybolanlar, yalnızca referansta:</translation>
    </message>
    <message>
        <source>Take over the favourite lists whose members all match</source>
        <translation>Tüm kanalları eşleşen favori listelerini al</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>ChannelAdding</name>
    <message>
        <source>&amp;New Channel...</source>
        <translation>&amp;Yeni Kanal...</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes. Delete a channel to add another.</source>
        <translation>Kanal listesi dolu: alıcının alabileceği kadar, %1 kanal içeriyor. Başka bir kanal eklemek için bir kanalı silin.</translation>
    </message>
    <message>
        <source>The file has neither a transponder nor a satellite for a channel: add a satellite on the Satellites page first.</source>
        <translation>Dosyada bir kanal için ne transponder ne de uydu var: önce Uydular sayfasında bir uydu ekleyin.</translation>
    </message>
    <message>
        <source>Adds a channel with its service id and PIDs at the end of its view</source>
        <translation>Servis ID ve PID değerleriyle birlikte görünümünün sonuna bir kanal ekler</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>Yeni Kanal</translation>
    </message>
</context>
<context>
    <name>ChannelCellEdit</name>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a whole number from %3 to %4; the channel is unchanged.</source>
        <translation>&quot;%1&quot; bir sayı değil. %2, %3 ile %4 arasında bir tam sayı alır; kanal değiştirilmedi.</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>Ch</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>The channel&apos;s place in this view; TV and radio channels are listed by channel number</source>
        <translation>Kanalın bu görünümdeki yeri; TV ve radyo kanalları kanal numarasına göre sıralanır</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>Ticked when the channel is in the favourite list chosen on the left</source>
        <translation>Kanal soldan seçilen favori listesindeyse işaretlidir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>The channel&apos;s name as the receiver shows it, at most %1 characters</source>
        <translation>Kanalın alıcıda görünen adı, en fazla %1 karakter</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>The number of the transponder that carries the channel</source>
        <translation>Kanalı taşıyan transponderin numarası</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz, %1, shared by every channel on it</source>
        <translation>Transponderin MHz cinsinden frekansı, %1; üzerindeki tüm kanallar için ortaktır</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s, %1</source>
        <translation>Transponderin kS/s cinsinden sembol oranı, %1</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>The transponder&apos;s polarisation: H horizontal, V vertical</source>
        <translation>Transponderin polarizasyonu: H yatay, V dikey</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>The channel&apos;s conditional-access value</source>
        <translation>Kanalın koşullu erişim (CA) değeri</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Packet id of the video stream; a channel with one is a TV channel</source>
        <translation>Video akışının paket kimliği; video PID değeri olan kanal bir TV kanalıdır</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Packet id of the audio stream</source>
        <translation>Ses akışının paket kimliği</translation>
    </message>
    <message>
        <source>AC-3 PID</source>
        <translation>AC-3 PID</translation>
    </message>
    <message>
        <source>Packet id of the AC-3 (Dolby Digital) audio stream</source>
        <translation>AC-3 (Dolby Digital) ses akışının paket kimliği</translation>
    </message>
    <message>
        <source>TTX PID</source>
        <translation>TTX PID</translation>
    </message>
    <message>
        <source>Packet id of the teletext stream</source>
        <translation>Teletekst akışının paket kimliği</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Packet id of the programme clock reference</source>
        <translation>Program saat referansının (PCR) paket kimliği</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT PID</translation>
    </message>
    <message>
        <source>Packet id of the programme map table</source>
        <translation>Program eşleme tablosunun (PMT) paket kimliği</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Servis ID</translation>
    </message>
    <message>
        <source>The channel&apos;s service id in its transport stream</source>
        <translation>Kanalın aktarım akışındaki servis kimliği</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ile %2 arası</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>Find:</source>
        <translation>Bul:</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Kanal bul</translation>
    </message>
    <message>
        <source>Name, service id or PID of the channels to show</source>
        <translation>Gösterilecek kanalların adı, servis kimliği veya PID değeri</translation>
    </message>
    <message>
        <source>Channels found</source>
        <translation>Bulunan kanallar</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>Arama çubuğunu kapat</translation>
    </message>
    <message>
        <source>Name, service id or PID</source>
        <translation>Ad, servis ID veya PID</translation>
    </message>
    <message>
        <source>Shows the channels whose name holds this text (in either case), or whose service id or a PID is this number. Esc closes the bar.</source>
        <translation>Adında bu metin geçen (büyük/küçük harf fark etmez) ya da servis kimliği veya bir PID değeri bu sayı olan kanalları gösterir. Esc çubuğu kapatır.</translation>
    </message>
    <message>
        <source>Close the find bar and show every channel (Esc)</source>
        <translation>Arama çubuğunu kapat ve tüm kanalları göster (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>D&amp;uplicates</source>
        <translation>Yi&amp;nelenenler</translation>
    </message>
    <message>
        <source>Shows only the channels that have a twin: the same service id on the same transponder (frequency within 2 MHz, the same polarisation and satellite position), twins next to each other</source>
        <translation>Yalnızca eşi olan kanalları gösterir: aynı transponderde aynı servis ID (frekans 2 MHz içinde, polarizasyon ve uydu konumu aynı); eşler yan yana gösterilir</translation>
    </message>
    <message>
        <source>Show duplicates only</source>
        <translation>Yalnızca yinelenenleri göster</translation>
    </message>
</context>
<context>
    <name>ChannelPrint</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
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
        <translation>Uydu</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Favourite list %1</source>
        <translation>Favori listesi %1</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>Radyo kanalları</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>TV kanalları</translation>
    </message>
    <message>
        <source>No channels in this view.</source>
        <translation>Bu görünümde kanal yok.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>  Channel Type</source>
        <translation>  Kanal Türü</translation>
    </message>
    <message>
        <source>&amp;TV</source>
        <translation>&amp;TV</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radyo</translation>
    </message>
    <message>
        <source>Fav&amp;orite</source>
        <translation>Fav&amp;ori</translation>
    </message>
    <message>
        <source>  Favorites</source>
        <translation>  Favoriler</translation>
    </message>
    <message>
        <source>Choose Satellites</source>
        <translation>Uyduları Seçin</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanalı Sil</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanalı Taşı</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>The channels of the chosen view with their transponder&apos;s tuning data: edit a cell in place, tick a favourite list, drag rows to reorder</source>
        <translation>Seçilen görünümün kanalları, transponderlerinin ayar verileriyle: hücreyi yerinde düzenleyin, favori listesini işaretleyin, sırayı değiştirmek için satırları sürükleyin</translation>
    </message>
    <message>
        <source>Channel view</source>
        <translation>Kanal görünümü</translation>
    </message>
    <message>
        <source>Which channels the grid shows</source>
        <translation>Tablonun hangi kanalları gösterdiği</translation>
    </message>
    <message>
        <source>Shows the TV channels</source>
        <translation>TV kanallarını gösterir</translation>
    </message>
    <message>
        <source>Shows the radio channels</source>
        <translation>Radyo kanallarını gösterir</translation>
    </message>
    <message>
        <source>Shows the channels of the favourite list chosen below</source>
        <translation>Aşağıda seçilen favori listesinin kanallarını gösterir</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>Favori listesi</translation>
    </message>
    <message>
        <source>The list whose channels the grid ticks and the favourite view shows</source>
        <translation>Kanalları tabloda işaretlenen ve favori görünümünde gösterilen liste</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favori</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 channels, as many as a list can. Remove one from it before you add another.</source>
        <translation>&quot;%1&quot; zaten bir listenin alabileceği kadar, %2 kanal içeriyor. Başka bir kanal eklemeden önce listeden birini çıkarın.</translation>
    </message>
    <message>
        <source>&amp;Find Channels...</source>
        <translation>Kanal &amp;Bul...</translation>
    </message>
    <message>
        <source>Renumber in This Order</source>
        <translation>Bu Sırayla Numaralandır</translation>
    </message>
    <message>
        <source>Gives the channels shown the numbers they hold between them, in the order shown</source>
        <translation>Gösterilen kanallara aralarındaki numaraları gösterilen sırayla verir</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>Kanalları Taşı</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is full at %2 channels: %3 of the %4 channels were added, %5 were not.</source>
        <translation>&quot;%1&quot; %2 kanalla dolu: %4 kanaldan %3 tanesi eklendi, %5 tanesi eklenmedi.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while the view is sorted by a column: &quot;Renumber in This Order&quot; gives the channels the order shown, and clicking the sorted title until its arrow goes shows the view&apos;s order.</source>
        <translation>Görünüm bir sütuna göre sıralıyken satırlar sürüklenemez: &quot;Bu Sırayla Numaralandır&quot; kanallara gösterilen sırayı verir; sıralanmış başlığa oku kaybolana dek tıklamak görünümün kendi sırasını gösterir.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while only the duplicates are shown: click &quot;Duplicates&quot; again to see the view&apos;s order.</source>
        <translation>Yalnızca yinelenenler gösterilirken satırlar sürüklenemez: görünümün sırasını görmek için &quot;Yinelenenler&quot; düğmesine yeniden tıklayın.</translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n kanal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Import Channel List</source>
        <translation>Kanal Listesini İçe Aktar</translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message>
        <source>No. %1 &quot;%2&quot;</source>
        <translation>No. %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <translation>%1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Kanal Listesini İçe Aktar</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n satır</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2): %3 renumbered, %4 renamed, %5 with new PIDs, %6 with new favourite lists.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2): %3 yeniden numaralandırıldı, %4 yeniden adlandırıldı, %5 yeni PID aldı, %6 yeni favori listelerine girdi.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>number</source>
        <translation>numara</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>video PID</translation>
    </message>
    <message>
        <source>audio PID</source>
        <translation>ses PID</translation>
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
        <translation>teletekst PID</translation>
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
        <translation>Favori listesi %1 &quot;%2&quot;: %3 eklendi</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 taken away</source>
        <translation>Favori listesi %1 &quot;%2&quot;: %3 çıkarıldı</translation>
    </message>
    <message>
        <source>The sheet changes nothing.</source>
        <translation>Tablo hiçbir şeyi değiştirmiyor.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Binary File(*.bin *.BIN);;All files (*)</source>
        <translation>İkili Dosya (*.bin *.BIN);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved.
Save them?</source>
        <translation>Kanal listesinde kaydedilmemiş değişiklikler var.
Kaydedilsin mi?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here.

Overwrite it with this channel list and lose those changes, or save this channel list under another name?</source>
        <translation>%1, burada açıldığından ya da kaydedildiğinden beri başka bir program tarafından değiştirildi.

Bu kanal listesi ile üzerine yazılıp o değişiklikler kaybedilsin mi, yoksa bu kanal listesi başka bir adla mı kaydedilsin?</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Üzerine &amp;Yaz</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>&amp;Farklı Kaydet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>CSV File(*.csv);;All files (*)</source>
        <translation>CSV Dosyası (*.csv);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponderleri İçe Aktar</translation>
    </message>
    <message>
        <source>DVB-S tuning files (*)</source>
        <translation>DVB-S ayar dosyaları (*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Sırayı Şu Dosyadan Uygula</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All files (*)</source>
        <translation>PDF Dosyası (*.pdf);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Kanal Listesini İçe Aktar</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>CSV dosyaları (*.csv *.CSV);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Add Channels From</source>
        <translation>Başka Dosyadan Kanal Ekle</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ayarlar...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tümünü S&amp;eç</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>&amp;Taşı</translation>
    </message>
</context>
<context>
    <name>FavListColumns</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>The list&apos;s number</source>
        <translation>Listenin numarası</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>Liste Adı</translation>
    </message>
    <message>
        <source>The list&apos;s name, at most %1 characters</source>
        <translation>Listenin adı, en fazla %1 karakter</translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favourite lists</source>
        <translation>Favori listeleri</translation>
    </message>
    <message>
        <source>The favourite lists by number and name; edit a name in place</source>
        <translation>Numara ve ada göre favori listeleri; adı yerinde düzenleyin</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Liste Ekle</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Listeyi Sil</translation>
    </message>
    <message>
        <source>Adds a favourite list named &quot;Favorite N&quot;.</source>
        <translation>&quot;Favorite N&quot; adlı bir favori listesi ekler.</translation>
    </message>
    <message>
        <source>A channel list holds at most %1 favourite lists.</source>
        <translation>Bir kanal listesi en fazla %1 favori listesi içerir.</translation>
    </message>
    <message>
        <source>Open a channel list first: its file keeps the favourite lists.</source>
        <translation>Önce bir kanal listesi açın: favori listeleri onun dosyasında tutulur.</translation>
    </message>
    <message>
        <source>Deletes the chosen list; its channels stay.</source>
        <translation>Seçilen listeyi siler; kanalları kalır.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Önce bir kanal listesi açın.</translation>
    </message>
    <message>
        <source>There is no favourite list to delete.</source>
        <translation>Silinecek favori listesi yok.</translation>
    </message>
    <message>
        <source>Click the list to delete first.</source>
        <translation>Önce silinecek listeye tıklayın.</translation>
    </message>
    <message>
        <source>Delete favourite list %1, &quot;%2&quot;?</source>
        <translation>%1 numaralı &quot;%2&quot; favori listesi silinsin mi?</translation>
    </message>
    <message>
        <source>

Its %1 stay in the channel list.</source>
        <translation>

Listedeki %1, kanal listesinde kalır.</translation>
    </message>
    <message>
        <source>
The lists after it move up one number.</source>
        <translation>
Sonraki listelerin numarası birer azalır.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Aç</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Son Kullanılanlar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>&amp;Farklı Kaydet</translation>
    </message>
    <message>
        <source>&amp;Apply Order From...</source>
        <translation>Sırayı Başka Dosyadan &amp;Uygula...</translation>
    </message>
    <message>
        <source>Give the channels the order they have in another database file</source>
        <translation>Kanallara başka bir veritabanı dosyasındaki sıralarını ver</translation>
    </message>
    <message>
        <source>Export &amp;Channels...</source>
        <translation>Ka&amp;nalları Dışa Aktar...</translation>
    </message>
    <message>
        <source>Export &amp;Transponders...</source>
        <translation>&amp;Transponderleri Dışa Aktar...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Son Kullanılanlar</translation>
    </message>
    <message>
        <source>%1

This file no longer exists, so it was taken off the list of recent files.</source>
        <translation>%1

Bu dosya artık yok, bu yüzden son kullanılan dosyalar listesinden çıkarıldı.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Incorrect File

%1:
%2</source>
        <translation>Hatalı Dosya

%1:
%2</translation>
    </message>
    <message>
        <source>%1 is a version-1 file: choose where to save the list in the newer layout</source>
        <translation>%1 sürüm 1 dosyası: listenin yeni düzende kaydedileceği yeri seçin</translation>
    </message>
    <message>
        <source>The channel list could not be saved to %1:
%2

The file on disk is unchanged.</source>
        <translation>Kanal listesi %1 konumuna kaydedilemedi:
%2

Diskteki dosya değişmedi.</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Sırayı Uygula</translation>
    </message>
    <message>
        <source>The order could not be taken from %1:
%2

Nothing was changed.</source>
        <translation>Sıra %1 dosyasından alınamadı:
%2

Hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>Kanalları Dışa Aktar</translation>
    </message>
    <message>
        <source>Export Transponders</source>
        <translation>Transponderleri Dışa Aktar</translation>
    </message>
    <message>
        <source>The export could not be written to %1:
%2</source>
        <translation>Dışa aktarılan veri %1 konumuna yazılamadı:
%2</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>Kaydedilene &amp;Geri Dön</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and load the file again from disk</source>
        <translation>Kaydedilmemiş değişiklikleri at ve dosyayı diskten yeniden yükle</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Yedekten Geri Yük&amp;le...</translation>
    </message>
    <message>
        <source>Choose a copy that an earlier save replaced and make it the open list, in one step to undo</source>
        <translation>Önceki bir kaydetmenin yerini aldığı bir kopyayı seçip açık liste yap; tek adımda geri alınabilir</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>Okunamıyor: %1</translation>
    </message>
    <message>
        <source>Not a channel list: %1</source>
        <translation>Kanal listesi değil: %1</translation>
    </message>
    <message>
        <source>The channel list was not saved to %1: a backup of the file it replaces could not be kept (%2).

The file on disk is unchanged. Backups can be turned off under Edit, Settings.</source>
        <translation>Kanal listesi %1 konumuna kaydedilmedi: yerini aldığı dosyanın yedeği saklanamadı (%2).

Diskteki dosya değişmedi. Yedekler Düzen, Ayarlar altından kapatılabilir.</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Kaydedilene Geri Dön</translation>
    </message>
    <message>
        <source>Discard every unsaved change and load %1 again from disk?</source>
        <translation>Kaydedilmemiş tüm değişiklikler atılıp %1 diskten yeniden yüklensin mi?</translation>
    </message>
    <message>
        <source>%1 could not be loaded again:
%2

Nothing was changed.</source>
        <translation>%1 yeniden yüklenemedi:
%2

Hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>Yedekten Geri Yükle</translation>
    </message>
    <message>
        <source>No backup of %1 has been kept yet: a save keeps one of the file it replaces.</source>
        <translation>%1 için henüz yedek saklanmadı: her kaydetme, yerini aldığı dosyanın bir yedeğini saklar.</translation>
    </message>
    <message>
        <source>The backup of %1 from %2 could not be restored:
%3

Nothing was changed.</source>
        <translation>%1 dosyasının %2 tarihli yedeği geri yüklenemedi:
%3

Hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>Add C&amp;hannels From...</source>
        <translation>Başka Dosyadan Kanal &amp;Ekle...</translation>
    </message>
    <message>
        <source>Copy channels of another database file into this one</source>
        <translation>Başka bir veritabanı dosyasının kanallarını bu dosyaya kopyala</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Yazdır...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;PDF Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>&amp;Import Channel List...</source>
        <translation>Kanal Listesini İçe Akta&amp;r...</translation>
    </message>
    <message>
        <source>Take the numbers, names, PIDs and favourite lists of an edited channel export</source>
        <translation>Düzenlenmiş bir kanal dışa aktarımının numaralarını, adlarını, PID değerlerini ve favori listelerini al</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>Kanal Ekle</translation>
    </message>
    <message>
        <source>The channels could not be read from %1:
%2

Nothing was changed.</source>
        <translation>Kanallar %1 dosyasından okunamadı:
%2

Hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>PDF %1 konumuna yazılamadı:
%2</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>Kanal Listesini İçe Aktar</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>%1 okunamadı:
%2</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was changed: %n line(s) of the sheet are wrong.

%1</source>
        <translation>
            <numerusform>Hiçbir şey değişmedi: tablonun %n satırı hatalı.

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridSpinBox</name>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ile %2 arası</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; it takes %2, so %3 was entered.</source>
        <translation>&quot;%1&quot; bir tam sayı değil; %2 alır, bu yüzden %3 girildi.</translation>
    </message>
    <message>
        <source>%1 is below %2; it takes %3, so %2 was entered.</source>
        <translation>%1, %2 değerinden küçük; %3 alır, bu yüzden %2 girildi.</translation>
    </message>
    <message>
        <source>%1 is above %2; it takes %3, so %2 was entered.</source>
        <translation>%1, %2 değerinden büyük; %3 alır, bu yüzden %2 girildi.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Kullanım Kılavuzu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Hakkında</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>&amp;Qt Hakkında</translation>
    </message>
    <message>
        <source>About ORBITA-X Editor</source>
        <translation>ORBITA-X Editor Hakkında</translation>
    </message>
    <message>
        <source>ORBITA-X Editor, version %1

Editor for the channel database of VELOX9 satellite receivers.

Running on Qt %2 (built with Qt %3).</source>
        <translation>ORBITA-X Editor, sürüm %1

VELOX9 uydu alıcılarının kanal veritabanı için düzenleyici.

Qt %2 üzerinde çalışıyor (Qt %3 ile derlendi).</translation>
    </message>
</context>
<context>
    <name>NameEditing</name>
    <message>
        <source>&quot;%1&quot; cannot be stored: names in the channel list hold Western European (Latin-1) characters only.</source>
        <translation>&quot;%1&quot; kaydedilemez: kanal listesindeki adlar yalnızca Batı Avrupa (Latin-1) karakterleri içerebilir.</translation>
    </message>
</context>
<context>
    <name>NewChannelDialog</name>
    <message>
        <source>New Channel</source>
        <translation>Yeni Kanal</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Ad:</translation>
    </message>
    <message>
        <source>&amp;TV</source>
        <translation>&amp;TV</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radyo</translation>
    </message>
    <message>
        <source>A TV channel has a video PID</source>
        <translation>TV kanalının video PID değeri vardır</translation>
    </message>
    <message>
        <source>A radio channel has no video PID, and an audio or AC-3 PID</source>
        <translation>Radyo kanalının video PID değeri yoktur, ses veya AC-3 PID değeri vardır</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>The channel is added at the end of its view with the next free number.</source>
        <translation>Kanal, görünümünün sonuna sıradaki boş numarayla eklenir.</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal Ekle</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>One of the &amp;file&apos;s:</source>
        <translation>Dosyadakilerden &amp;biri:</translation>
    </message>
    <message>
        <source>Transponder of the file</source>
        <translation>Dosyanın transponderi</translation>
    </message>
    <message>
        <source>A ne&amp;w one:</source>
        <translation>Ye&amp;ni bir tane:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>Uydu:</translation>
    </message>
    <message>
        <source>Frequency (MHz):</source>
        <translation>Frekans (MHz):</translation>
    </message>
    <message>
        <source>Symbol rate (kS/s):</source>
        <translation>Sembol oranı (kS/s):</translation>
    </message>
    <message>
        <source>Polarisation:</source>
        <translation>Polarizasyon:</translation>
    </message>
    <message>
        <source>The file has no transponders yet</source>
        <translation>Dosyada henüz transponder yok</translation>
    </message>
    <message>
        <source>The file has no satellite for a new transponder: add one on the Satellites page first</source>
        <translation>Dosyada yeni bir transponder için uydu yok: önce Uydular sayfasında bir uydu ekleyin</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): the channel goes on one of the file&apos;s</source>
        <translation>Transponder tablosu dolu (%1 transponder): kanal, dosyadaki transponderlerden birine eklenir</translation>
    </message>
    <message>
        <source>Service and PIDs</source>
        <translation>Servis ve PID'ler</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>uydu yok</translation>
    </message>
    <message>
        <source>%1: %2  %3 MHz %4 %5</source>
        <translation>%1: %2  %3 MHz %4 %5</translation>
    </message>
    <message>
        <source>The file has this transponder already (number %1): the channel goes on it.</source>
        <translation>Dosyada bu transponder zaten var (numara %1): kanal buna eklenir.</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes.</source>
        <translation>Kanal listesi dolu: alıcının alabileceği kadar, %1 kanal içeriyor.</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): choose one of the file&apos;s.</source>
        <translation>Transponder tablosu dolu (%1 transponder): dosyadaki transponderlerden birini seçin.</translation>
    </message>
    <message>
        <source>Choose one of the file&apos;s transponders.</source>
        <translation>Dosyadaki transponderlerden birini seçin.</translation>
    </message>
    <message>
        <source>Choose the new transponder&apos;s satellite.</source>
        <translation>Yeni transponderin uydusunu seçin.</translation>
    </message>
    <message>
        <source>The frequency is %1 to %2 MHz.</source>
        <translation>Frekans %1 ile %2 MHz arasındadır.</translation>
    </message>
    <message>
        <source>The symbol rate is %1 to %2 kS/s.</source>
        <translation>Sembol oranı %1 ile %2 kS/s arasındadır.</translation>
    </message>
    <message>
        <source>A TV channel needs a video PID.</source>
        <translation>TV kanalı için video PID gerekir.</translation>
    </message>
    <message>
        <source>A radio channel has no video PID.</source>
        <translation>Radyo kanalının video PID değeri olmaz.</translation>
    </message>
    <message>
        <source>A radio channel needs an audio or AC-3 PID.</source>
        <translation>Radyo kanalı için ses veya AC-3 PID gerekir.</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters.</source>
        <translation>Ad en fazla %1 karakter olabilir.</translation>
    </message>
    <message>
        <source>A channel has the highest number, 65535: renumber the channels first.</source>
        <translation>Bir kanal en yüksek numaraya, 65535'e sahip: önce kanalları yeniden numaralandırın.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>Yedekten Geri Yükle</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore becomes the open list; Undo takes it back, and saving writes it to the file.</source>
        <translation>%1 yedekleri, en yenisi önce. Geri yüklediğiniz yedek açık liste olur; Geri Al onu geri alır, kaydetme ise dosyaya yazar.</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Saklanma Tarihi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>What restoring changes</source>
        <translation>Geri yüklemenin değiştirecekleri</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Geri Yükle</translation>
    </message>
    <message>
        <source>Nothing: the same as the open list</source>
        <translation>Hiçbir şey: açık listeyle aynı</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) back</source>
        <translation>
            <numerusform>%n kanal geri gelir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) gone</source>
        <translation>
            <numerusform>%n kanal kaybolur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) changed</source>
        <translation>
            <numerusform>%n kanal değişir</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s) differ</source>
        <translation>
            <numerusform>%n uydu farklı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite list(s) differ</source>
        <translation>
            <numerusform>%n favori listesi farklı</numerusform>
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
        <translation>konum yok</translation>
    </message>
    <message>
        <source>%1  at %2  (line %3, transponders: %4)</source>
        <translation>%1  %2 konumunda  (satır %3, transponderler: %4)</translation>
    </message>
    <message>
        <source>No sat of %1 stands alone at the position of %2.
Import the transponders of this sat:</source>
        <translation>%1 içindeki hiçbir uydu %2 konumunda tek başına değil.
Bu uydunun transponderlerini içe aktar:</translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message>
        <source>&quot;%1&quot; is not a number of degrees.

Type the orbital position as a number such as 19.2 (with &quot;.&quot; or &quot;,&quot; before the tenths) and choose E or W beside it. The satellite is unchanged.</source>
        <translation>&quot;%1&quot; bir derece değeri değil.

Yörünge konumunu 19.2 gibi bir sayı olarak yazın (ondalıktan önce &quot;.&quot; veya &quot;,&quot; ile) ve yanından E ya da W seçin. Uydu değiştirilmedi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; degrees is beyond the largest orbital position, 180.0 east or west.

The satellite is unchanged.</source>
        <translation>&quot;%1&quot; derece, en büyük yörünge konumu olan 180.0 doğu veya batının ötesinde.

Uydu değiştirilmedi.</translation>
    </message>
    <message>
        <source>the channel list already holds %1 satellites, as many as the receiver keeps</source>
        <translation>kanal listesi zaten alıcının tuttuğu kadar, %1 uydu içeriyor</translation>
    </message>
    <message>
        <source>the channel list has no free satellite number left</source>
        <translation>kanal listesinde boş uydu numarası kalmadı</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: %2. Rename a satellite you do not use instead.</source>
        <translation>&quot;%1&quot; eklenemiyor: %2. Bunun yerine kullanmadığınız bir uydunun adını değiştirin.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation>
            <numerusform>&quot;%1&quot; silinemiyor: %n kanal onu kullanıyor.

Önce bu kanalları silin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation>
            <numerusform>&quot;%1&quot; silinemiyor: kanal listesindeki %n transponder onu gösteriyor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message>
        <source>  Select Satellite</source>
        <translation>  Uydu Seçin</translation>
    </message>
    <message>
        <source>Choose Satellites ...</source>
        <translation>Uyduları Seçin ...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message>
        <source>  Edit Satellite</source>
        <translation>  Uyduyu Düzenle</translation>
    </message>
    <message>
        <source>Satellite &amp;Name :</source>
        <translation>Uydu &amp;Adı :</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>Yeniden Adla&amp;ndır</translation>
    </message>
    <message>
        <source>&amp;Add  Satellite</source>
        <translation>Uydu Ek&amp;le</translation>
    </message>
    <message>
        <source>&amp;Degree :</source>
        <translation>Dere&amp;ce :</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>D&amp;eğiştir</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponderi Sil</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>Transponderleri İçe Aktar...</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, modulation and FEC, edited in place</source>
        <translation>Seçilen uydunun transponder listesi: frekans, sembol oranı, polarizasyon, sistem, modülasyon ve FEC, yerinde düzenlenir</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Choose, name, place, add or delete a satellite</source>
        <translation>Bir uyduyu seçin, adlandırın, konumlandırın, ekleyin veya silin</translation>
    </message>
    <message>
        <source>The satellite whose name, position and transponders are shown</source>
        <translation>Adı, konumu ve transponderleri gösterilen uydu</translation>
    </message>
    <message>
        <source>Delete satellite</source>
        <translation>Uyduyu sil</translation>
    </message>
    <message>
        <source>Deletes the chosen satellite with its transponders</source>
        <translation>Seçilen uyduyu transponderleriyle birlikte siler</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>Uydu adı</translation>
    </message>
    <message>
        <source>The name to rename the chosen satellite to, or to add a satellite by</source>
        <translation>Seçilen uydunun yeni adı ya da eklenecek uydunun adı</translation>
    </message>
    <message>
        <source>Rename satellite</source>
        <translation>Uyduyu yeniden adlandır</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the name typed</source>
        <translation>Seçilen uyduya yazılan adı verir</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>Uydu ekle</translation>
    </message>
    <message>
        <source>Adds a satellite by the name and position typed</source>
        <translation>Yazılan ad ve konumla bir uydu ekler</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Derece</translation>
    </message>
    <message>
        <source>The satellite&apos;s orbital position in degrees, 0.0 to 180.0</source>
        <translation>Uydunun derece cinsinden yörünge konumu, 0.0 ile 180.0 arası</translation>
    </message>
    <message>
        <source>East or west</source>
        <translation>Doğu veya batı</translation>
    </message>
    <message>
        <source>Whether the position is east or west</source>
        <translation>Konumun doğu mu batı mı olduğu</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>Konumu değiştir</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the position typed</source>
        <translation>Seçilen uyduya yazılan konumu verir</translation>
    </message>
    <message>
        <source>Deletes the selected satellite with its transponder list.</source>
        <translation>Seçilen uyduyu transponder listesiyle birlikte siler.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>Önce bir kanal listesi açın.</translation>
    </message>
    <message>
        <source>There is no satellite to delete.</source>
        <translation>Silinecek uydu yok.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation>
            <numerusform>%1 dosyasından %n transponder içe aktarıldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Add  Satellite</source>
        <translation>Uydu Ekle</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Uyduyu Sil</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Check before saving</source>
        <translation>Kaydetmeden önce denetim</translation>
    </message>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation>
            <numerusform>Denetim, dosya alıcıya gitmeden önce bakılması gereken %n şey buldu:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway, or go back and mend them first?</source>
        <translation>Yine de kaydedilsin mi, yoksa geri dönüp önce bunlar düzeltilsin mi?</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>&amp;Yine de Kaydet</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Geri Dön</translation>
    </message>
</context>
<context>
    <name>ScanImportDialog</name>
    <message>
        <source>Line</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>Pol</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modülasyon</translation>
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
        <translation>Neden</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponderleri İçe Aktar</translation>
    </message>
    <message>
        <source>From %1 into %2</source>
        <translation>%1 dosyasından %2 uydusuna</translation>
    </message>
    <message>
        <source>To add</source>
        <translation>Eklenecek</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>Zaten var</translation>
    </message>
    <message>
        <source>Cannot hold</source>
        <translation>Sığmıyor</translation>
    </message>
    <message>
        <source>Did not fit: %1 (a list holds at most %2 entries)</source>
        <translation>Sığmadı: %1 (bir liste en fazla %2 kayıt tutar)</translation>
    </message>
    <message>
        <source>Did not fit</source>
        <translation>Sığmadı</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Dil:</translation>
    </message>
    <message>
        <source>The language applies at the next start of the editor.</source>
        <translation>Dil, düzenleyicinin bir sonraki açılışında uygulanır.</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of every file a save replaces</source>
        <translation>Kaydetmenin yerini aldığı her dosyanın bir &amp;kopyasını sakla</translation>
    </message>
    <message>
        <source>The copies are kept in the backups folder and listed by &quot;Restore Backup...&quot;</source>
        <translation>Kopyalar yedekler klasöründe saklanır ve &quot;Yedekten Geri Yükle...&quot; içinde listelenir</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Yedekler:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Channels in the view the Channels page shows</source>
        <translation>Kanallar sayfasının gösterdiği görünümdeki kanallar</translation>
    </message>
    <message>
        <source>Version of the open database file</source>
        <translation>Açık veritabanı dosyasının sürümü</translation>
    </message>
    <message>
        <source>Transponders of the satellite chosen on the Satellite Transponders page</source>
        <translation>Uydu Transponderleri sayfasında seçilen uydunun transponderleri</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation>
            <numerusform>Görünümde %n kanal</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1 file, saved as version %2</source>
        <translation>Sürüm %1 dosyası, sürüm %2 olarak kaydedildi</translation>
    </message>
    <message>
        <source>Version %1 file</source>
        <translation>Sürüm %1 dosyası</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation>
            <numerusform>%1: %n transponder</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Edit Channel</source>
        <translation>Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Kanalı Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation>Frekansı Düzenle</translation>
    </message>
    <message>
        <source>Edit Symbol Rate</source>
        <translation>Sembol Oranını Düzenle</translation>
    </message>
    <message>
        <source>Edit Polarisation</source>
        <translation>Polarizasyonu Düzenle</translation>
    </message>
    <message>
        <source>Edit CA</source>
        <translation>CA Düzenle</translation>
    </message>
    <message>
        <source>Edit Video PID</source>
        <translation>Video PID Düzenle</translation>
    </message>
    <message>
        <source>Edit Audio PID</source>
        <translation>Ses PID Düzenle</translation>
    </message>
    <message>
        <source>Edit AC-3 PID</source>
        <translation>AC-3 PID Düzenle</translation>
    </message>
    <message>
        <source>Edit TTX PID</source>
        <translation>TTX PID Düzenle</translation>
    </message>
    <message>
        <source>Edit PCR PID</source>
        <translation>PCR PID Düzenle</translation>
    </message>
    <message>
        <source>Edit PMT PID</source>
        <translation>PMT PID Düzenle</translation>
    </message>
    <message>
        <source>Edit Service ID</source>
        <translation>Servis ID Düzenle</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Sırayı Uygula</translation>
    </message>
    <message>
        <source>Add %1 Channels to Favorite</source>
        <translation>%1 Kanalı Favoriye Ekle</translation>
    </message>
    <message>
        <source>Remove %1 Channels from Favorite</source>
        <translation>%1 Kanalı Favoriden Çıkar</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Listeyi Sil</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>Uyduyu Sil</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>Favoriye Ekle</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>Favoriden Çıkar</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanalı Taşı</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanalı Sil</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>Kanalları Sil</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponderi Sil</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>Uydu Ekle</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>Uyduyu Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>Konumu Değiştir</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Liste Ekle</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Listeyi Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>Transponderleri İçe Aktar</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponderi Düzenle</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>Standardı Düzenle</translation>
    </message>
    <message>
        <source>Edit Modulation</source>
        <translation>Modülasyonu Düzenle</translation>
    </message>
    <message>
        <source>Edit FEC</source>
        <translation>FEC Düzenle</translation>
    </message>
    <message>
        <source>Edit Pilot</source>
        <translation>Pilotu Düzenle</translation>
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
        <translation>&amp;Kanallar</translation>
    </message>
    <message>
        <source>&amp;Satellite Transponders</source>
        <translation>&amp;Uydu Transponderleri</translation>
    </message>
    <message>
        <source>DiSEqC 1.1</source>
        <translation>DiSEqC 1.1</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>&amp;Favoriler</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Sonraki Sayfa</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Önceki Sayfa</translation>
    </message>
</context>
<context>
    <name>TMoveToForm</name>
    <message>
        <source>Move to</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>Kanal No.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number. Type the row to move the channel to, for example 12.</source>
        <translation>&quot;%1&quot; bir kanal numarası değil. Kanalın taşınacağı satırı yazın, örneğin 12.</translation>
    </message>
</context>
<context>
    <name>TransponderColumns</name>
    <message>
        <source>TP#</source>
        <translation>TP#</translation>
    </message>
    <message>
        <source>The entry&apos;s place in the satellite&apos;s transponder list</source>
        <translation>Kaydın uydunun transponder listesindeki yeri</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz</source>
        <translation>Transponderin MHz cinsinden frekansı</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>Sembol Oranı</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s</source>
        <translation>Transponderin kS/s cinsinden sembol oranı</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>Polarisation: H horizontal, V vertical</source>
        <translation>Polarizasyon: H yatay, V dikey</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>DVB-S or DVB-S2</source>
        <translation>DVB-S veya DVB-S2</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modülasyon</translation>
    </message>
    <message>
        <source>QPSK, or 8PSK with DVB-S2</source>
        <translation>QPSK ya da DVB-S2 ile 8PSK</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The code rate of the forward error correction; the choices depend on standard and modulation</source>
        <translation>İleri hata düzeltmenin kod oranı; seçenekler standarda ve modülasyona bağlıdır</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Whether the DVB-S2 signal carries pilot symbols</source>
        <translation>DVB-S2 sinyalinin pilot semboller taşıyıp taşımadığı</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 ile %3 arası</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>Import Transponders</source>
        <translation>Transponderleri İçe Aktar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has lines that are no part of a tuning file:</source>
        <translation>&quot;%1&quot; bir ayar dosyasına ait olmayan satırlar içeriyor:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... ve %1 satır daha</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Cannot read the tuning file &quot;%1&quot;: %2.
Nothing was imported.</source>
        <translation>&quot;%1&quot; ayar dosyası okunamıyor: %2.
Hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>No transponders can be imported into %1: %2.</source>
        <translation>%1 uydusuna hiçbir transponder içe aktarılamaz: %2.</translation>
    </message>
    <message>
        <source>%1, sat &quot;%2&quot;</source>
        <translation>%1, uydu &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The sat &quot;%1&quot; of &quot;%2&quot; has values this import does not know:</source>
        <translation>&quot;%2&quot; dosyasındaki &quot;%1&quot; uydusunda bu içe aktarmanın bilmediği değerler var:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as satellites.xml:</source>
        <translation>&quot;%1&quot; satellites.xml olarak okunamıyor:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sat.
Nothing was imported.</source>
        <translation>&quot;%1&quot; hiç uydu içermiyor.
Hiçbir şey içe aktarılmadı.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AddChannelCommand</name>
    <message>
        <source>New Channel</source>
        <translation>قناة جديدة</translation>
    </message>
</context>
<context>
    <name>AddChannelsCommand</name>
    <message>
        <source>Add Channels</source>
        <translation>إضافة قنوات</translation>
    </message>
</context>
<context>
    <name>AddChannelsDialog</name>
    <message>
        <source>4000 channels</source>
        <translation>4000 قناة</translation>
    </message>
    <message>
        <source>600 transponders</source>
        <translation>600 تردد</translation>
    </message>
    <message>
        <source>256 satellites</source>
        <translation>256 قمرًا صناعيًا</translation>
    </message>
    <message>
        <source>no number left</source>
        <translation>لم يبق رقم</translation>
    </message>
    <message>
        <source>no transponder in its file</source>
        <translation>لا يوجد تردد في ملفها</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>إضافة قنوات</translation>
    </message>
    <message>
        <source>Tick the channels of &lt;b&gt;%1&lt;/b&gt; to add at the end of their views, with the next free numbers. Their transponders and satellites come along unless the open list has them.</source>
        <translation>حدد قنوات &lt;b&gt;%1&lt;/b&gt; المراد إضافتها في نهاية عروضها بالأرقام الشاغرة التالية. تُضاف تردداتها وأقمارها معها ما لم تكن في القائمة المفتوحة.</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلفاز</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>راديو</translation>
    </message>
    <message>
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message>
        <source>Find a name, service id or PID</source>
        <translation>ابحث عن اسم أو معرّف خدمة أو PID</translation>
    </message>
    <message>
        <source>Tick Shown</source>
        <translation>تحديد المعروضة</translation>
    </message>
    <message>
        <source>Tick the selected channels, or every channel shown when none is selected</source>
        <translation>تحديد القنوات المختارة، أو كل القنوات المعروضة إن لم تُختر أي قناة</translation>
    </message>
    <message>
        <source>Clear Shown</source>
        <translation>إلغاء تحديد المعروضة</translation>
    </message>
    <message>
        <source>Favourite memberships too, into lists of the same name</source>
        <translation>عضويات المفضلة أيضًا، في قوائم بالاسم نفسه</translation>
    </message>
    <message>
        <source>Channels to add:</source>
        <translation>القنوات المراد إضافتها:</translation>
    </message>
    <message>
        <source>Already present:</source>
        <translation>موجودة بالفعل:</translation>
    </message>
    <message>
        <source>Cannot add:</source>
        <translation>لا يمكن إضافتها:</translation>
    </message>
    <message>
        <source>Transponders to add:</source>
        <translation>الترددات المراد إضافتها:</translation>
    </message>
    <message>
        <source>Satellites to add:</source>
        <translation>الأقمار المراد إضافتها:</translation>
    </message>
    <message>
        <source>Favourite lists to make:</source>
        <translation>قوائم المفضلة المراد إنشاؤها:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n membership(s) find no room)</source>
        <translation>
            <numerusform>%1 (لا مكان لـ %n عضوية)</numerusform>
            <numerusform>%1 (لا مكان لعضوية واحدة)</numerusform>
            <numerusform>%1 (لا مكان لعضويتين)</numerusform>
            <numerusform>%1 (لا مكان لـ %n عضويات)</numerusform>
            <numerusform>%1 (لا مكان لـ %n عضوية)</numerusform>
            <numerusform>%1 (لا مكان لـ %n عضوية)</numerusform>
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
        <translation>لا توجد قوائم مفضلة في المرجع.</translation>
    </message>
    <message>
        <source>No list of the reference has partners for all its members.</source>
        <translation>لا توجد قائمة في المرجع لكل قنواتها نظائر هنا.</translation>
    </message>
    <message numerus="yes">
        <source>Taken over: list(s) %1; each replaces the open list of its number, or is added after the last.</source>
        <translation>
            <numerusform>القوائم المنقولة: %1؛ كل منها تحل محل القائمة المفتوحة ذات الرقم نفسه، أو تضاف بعد الأخيرة.</numerusform>
            <numerusform>القائمة المنقولة: %1؛ تحل محل القائمة المفتوحة ذات الرقم نفسه، أو تضاف بعد الأخيرة.</numerusform>
            <numerusform>القائمتان المنقولتان: %1؛ كل منهما تحل محل القائمة المفتوحة ذات الرقم نفسه، أو تضاف بعد الأخيرة.</numerusform>
            <numerusform>القوائم المنقولة: %1؛ كل منها تحل محل القائمة المفتوحة ذات الرقم نفسه، أو تضاف بعد الأخيرة.</numerusform>
            <numerusform>القوائم المنقولة: %1؛ كل منها تحل محل القائمة المفتوحة ذات الرقم نفسه، أو تضاف بعد الأخيرة.</numerusform>
            <numerusform>القوائم المنقولة: %1؛ كل منها تحل محل القائمة المفتوحة ذات الرقم نفسه، أو تضاف بعد الأخيرة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>
Left out, as a member has no partner here: list(s) %1.</source>
        <translation>
            <numerusform>
القوائم المتروكة لأن إحدى قنواتها ليس لها نظير هنا: %1.</numerusform>
            <numerusform>
القائمة المتروكة لأن إحدى قنواتها ليس لها نظير هنا: %1.</numerusform>
            <numerusform>
القائمتان المتروكتان لأن إحدى قنواتهما ليس لها نظير هنا: %1.</numerusform>
            <numerusform>
القوائم المتروكة لأن إحدى قنواتها ليس لها نظير هنا: %1.</numerusform>
            <numerusform>
القوائم المتروكة لأن إحدى قنواتها ليس لها نظير هنا: %1.</numerusform>
            <numerusform>
القوائم المتروكة لأن إحدى قنواتها ليس لها نظير هنا: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>تطبيق الترتيب</translation>
    </message>
    <message>
        <source>The channels take the order they have in &lt;b&gt;%1&lt;/b&gt; (%2); the open list has %3. Each view keeps the numbers it holds.</source>
        <translation>تأخذ القنوات ترتيبها في &lt;b&gt;%1&lt;/b&gt; (%2)؛ في القائمة المفتوحة %3. يحتفظ كل عرض بأرقامه.</translation>
    </message>
    <message>
        <source>Matched, take the reference&apos;s order:</source>
        <translation>المتطابقة، تأخذ ترتيب المرجع:</translation>
    </message>
    <message>
        <source>New, follow in their current order:</source>
        <translation>الجديدة، تتبع بترتيبها الحالي:</translation>
    </message>
    <message>
        <source>Gone, only in the reference:</source>
        <translation>المحذوفة، في المرجع فقط:</translation>
    </message>
    <message>
        <source>Take over the favourite lists whose members all match</source>
        <translation>نقل قوائم المفضلة التي تتطابق كل قنواتها</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
</context>
<context>
    <name>ChannelAdding</name>
    <message>
        <source>&amp;New Channel...</source>
        <translation>قنا&amp;ة جديدة...</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes. Delete a channel to add another.</source>
        <translation>قائمة القنوات ممتلئة: تحتوي على %1 قناة، وهو أقصى ما يتسع له جهاز الاستقبال. احذف قناة لإضافة أخرى.</translation>
    </message>
    <message>
        <source>The file has neither a transponder nor a satellite for a channel: add a satellite on the Satellites page first.</source>
        <translation>لا يحتوي الملف على تردد ولا على قمر صناعي لقناة: أضف قمرًا صناعيًا في صفحة الأقمار الصناعية أولًا.</translation>
    </message>
    <message>
        <source>Adds a channel with its service id and PIDs at the end of its view</source>
        <translation>يضيف قناة بمعرّف خدمتها وقيم PID في نهاية عرضها</translation>
    </message>
    <message>
        <source>New Channel</source>
        <translation>قناة جديدة</translation>
    </message>
</context>
<context>
    <name>ChannelCellEdit</name>
    <message>
        <source>&quot;%1&quot; is not a number. %2 takes a whole number from %3 to %4; the channel is unchanged.</source>
        <translation>«%1» ليس رقمًا. يقبل %2 عددًا صحيحًا من %3 إلى %4؛ لم تتغير القناة.</translation>
    </message>
</context>
<context>
    <name>ChannelColumns</name>
    <message>
        <source>Ch</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>The channel&apos;s place in this view; TV and radio channels are listed by channel number</source>
        <translation>موضع القناة في هذا العرض؛ تُرتب قنوات التلفاز والراديو حسب رقم القناة</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Ticked when the channel is in the favourite list chosen on the left</source>
        <translation>محددة عندما تكون القناة في قائمة المفضلة المختارة على اليمين</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>The channel&apos;s name as the receiver shows it, at most %1 characters</source>
        <translation>اسم القناة كما يعرضه جهاز الاستقبال، %1 حرفًا على الأكثر</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>The number of the transponder that carries the channel</source>
        <translation>رقم التردد الذي يحمل القناة</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz, %1, shared by every channel on it</source>
        <translation>قيمة التردد بالميغاهرتز، %1، مشتركة بين كل القنوات عليه</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s, %1</source>
        <translation>معدل الترميز بالكيلو رمز/ثانية (kS/s)، %1</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>The transponder&apos;s polarisation: H horizontal, V vertical</source>
        <translation>استقطاب التردد: H أفقي، V عمودي</translation>
    </message>
    <message>
        <source>CA</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>The channel&apos;s conditional-access value</source>
        <translation>قيمة الوصول المشروط (CA) للقناة</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Packet id of the video stream; a channel with one is a TV channel</source>
        <translation>معرّف حزم بث الفيديو؛ القناة التي لها هذا المعرّف قناة تلفزيونية</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Packet id of the audio stream</source>
        <translation>معرّف حزم بث الصوت</translation>
    </message>
    <message>
        <source>AC-3 PID</source>
        <translation>AC-3 PID</translation>
    </message>
    <message>
        <source>Packet id of the AC-3 (Dolby Digital) audio stream</source>
        <translation>معرّف حزم بث الصوت AC-3 (Dolby Digital)</translation>
    </message>
    <message>
        <source>TTX PID</source>
        <translation>TTX PID</translation>
    </message>
    <message>
        <source>Packet id of the teletext stream</source>
        <translation>معرّف حزم بث النص المرئي (تيليتكست)</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>Packet id of the programme clock reference</source>
        <translation>معرّف حزم مرجع ساعة البرنامج (PCR)</translation>
    </message>
    <message>
        <source>PMT PID</source>
        <translation>PMT PID</translation>
    </message>
    <message>
        <source>Packet id of the programme map table</source>
        <translation>معرّف حزم جدول خريطة البرنامج (PMT)</translation>
    </message>
    <message>
        <source>Service ID</source>
        <translation>Service ID</translation>
    </message>
    <message>
        <source>The channel&apos;s service id in its transport stream</source>
        <translation>معرّف خدمة القناة (Service ID) في بث النقل الخاص بها</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message>
        <source>Find:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>البحث عن القنوات</translation>
    </message>
    <message>
        <source>Name, service id or PID of the channels to show</source>
        <translation>اسم القنوات المراد عرضها أو معرّف الخدمة أو PID</translation>
    </message>
    <message>
        <source>Channels found</source>
        <translation>القنوات التي عُثر عليها</translation>
    </message>
    <message>
        <source>Close the find bar</source>
        <translation>إغلاق شريط البحث</translation>
    </message>
    <message>
        <source>Name, service id or PID</source>
        <translation>الاسم أو معرّف الخدمة أو PID</translation>
    </message>
    <message>
        <source>Shows the channels whose name holds this text (in either case), or whose service id or a PID is this number. Esc closes the bar.</source>
        <translation>يعرض القنوات التي يحتوي اسمها على هذا النص (بأي حالة أحرف)، أو التي يساوي معرّف خدمتها أو أحد معرّفات PID فيها هذا الرقم. يغلق Esc الشريط.</translation>
    </message>
    <message>
        <source>Close the find bar and show every channel (Esc)</source>
        <translation>إغلاق شريط البحث وعرض كل القنوات (Esc)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>D&amp;uplicates</source>
        <translation>المكرر&amp;ة</translation>
    </message>
    <message>
        <source>Shows only the channels that have a twin: the same service id on the same transponder (frequency within 2 MHz, the same polarisation and satellite position), twins next to each other</source>
        <translation>يعرض القنوات التي لها توأم فقط: معرّف الخدمة نفسه على التردد نفسه (التردد ضمن 2 ميغاهرتز، والاستقطاب وموقع القمر الصناعي نفسهما)، والتوائم متجاورة</translation>
    </message>
    <message>
        <source>Show duplicates only</source>
        <translation>عرض المكررة فقط</translation>
    </message>
</context>
<context>
    <name>ChannelPrint</name>
    <message>
        <source>No.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>ميغاهرتز</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>استقطاب</translation>
    </message>
    <message>
        <source>SR</source>
        <translation>SR</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Favourite list %1</source>
        <translation>قائمة المفضلة %1</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>Radio channels</source>
        <translation>القنوات الإذاعية</translation>
    </message>
    <message>
        <source>TV channels</source>
        <translation>القنوات التلفزيونية</translation>
    </message>
    <message>
        <source>No channels in this view.</source>
        <translation>لا توجد قنوات في هذا العرض.</translation>
    </message>
</context>
<context>
    <name>ChannelsPage</name>
    <message>
        <source>  Channel Type</source>
        <translation>  نوع القنوات</translation>
    </message>
    <message>
        <source>&amp;TV</source>
        <translation>تلفا&amp;ز</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;راديو</translation>
    </message>
    <message>
        <source>Fav&amp;orite</source>
        <translation>مفض&amp;لة</translation>
    </message>
    <message>
        <source>  Favorites</source>
        <translation>  المفضلة</translation>
    </message>
    <message>
        <source>Choose Satellites</source>
        <translation>اختر الأقمار</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف القناة</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>نقل القناة</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>القنوات</translation>
    </message>
    <message>
        <source>The channels of the chosen view with their transponder&apos;s tuning data: edit a cell in place, tick a favourite list, drag rows to reorder</source>
        <translation>قنوات العرض المختار مع بيانات التوليف لتردداتها: عدّل الخلية في مكانها، أو حدد قائمة مفضلة، أو اسحب الصفوف لإعادة ترتيبها</translation>
    </message>
    <message>
        <source>Channel view</source>
        <translation>عرض القنوات</translation>
    </message>
    <message>
        <source>Which channels the grid shows</source>
        <translation>القنوات التي يعرضها الجدول</translation>
    </message>
    <message>
        <source>Shows the TV channels</source>
        <translation>يعرض القنوات التلفزيونية</translation>
    </message>
    <message>
        <source>Shows the radio channels</source>
        <translation>يعرض القنوات الإذاعية</translation>
    </message>
    <message>
        <source>Shows the channels of the favourite list chosen below</source>
        <translation>يعرض قنوات قائمة المفضلة المختارة أدناه</translation>
    </message>
    <message>
        <source>Favourite list</source>
        <translation>قائمة المفضلة</translation>
    </message>
    <message>
        <source>The list whose channels the grid ticks and the favourite view shows</source>
        <translation>القائمة التي يحدد الجدول قنواتها ويعرضها عرض المفضلة</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already holds %2 channels, as many as a list can. Remove one from it before you add another.</source>
        <translation>تحتوي «%1» بالفعل على %2 قناة، وهو أقصى ما تتسع له القائمة. احذف منها قناة قبل أن تضيف أخرى.</translation>
    </message>
    <message>
        <source>&amp;Find Channels...</source>
        <translation>بحث عن القن&amp;وات...</translation>
    </message>
    <message>
        <source>Renumber in This Order</source>
        <translation>إعادة الترقيم بهذا الترتيب</translation>
    </message>
    <message>
        <source>Gives the channels shown the numbers they hold between them, in the order shown</source>
        <translation>يعطي القنوات المعروضة الأرقام التي تحملها فيما بينها، بالترتيب المعروض</translation>
    </message>
    <message>
        <source>Move Channels</source>
        <translation>نقل القنوات</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is full at %2 channels: %3 of the %4 channels were added, %5 were not.</source>
        <translation>«%1» ممتلئة بـ %2 قناة: أُضيفت %3 من %4 قناة، ولم تُضف %5.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while the view is sorted by a column: &quot;Renumber in This Order&quot; gives the channels the order shown, and clicking the sorted title until its arrow goes shows the view&apos;s order.</source>
        <translation>لا يمكن سحب الصفوف ما دام العرض مرتبًا حسب عمود: «إعادة الترقيم بهذا الترتيب» يعطي القنوات الترتيب المعروض، والنقر على عنوان العمود المرتب حتى يختفي سهمه يعيد ترتيب العرض.</translation>
    </message>
    <message>
        <source>Rows cannot be dragged while only the duplicates are shown: click &quot;Duplicates&quot; again to see the view&apos;s order.</source>
        <translation>لا يمكن سحب الصفوف أثناء عرض المكررة فقط: انقر «المكررة» مرة أخرى لرؤية ترتيب العرض.</translation>
    </message>
</context>
<context>
    <name>CountTexts</name>
    <message numerus="yes">
        <source>%n channel(s)</source>
        <translation>
            <numerusform>%n قناة</numerusform>
            <numerusform>قناة واحدة</numerusform>
            <numerusform>قناتان</numerusform>
            <numerusform>%n قنوات</numerusform>
            <numerusform>%n قناة</numerusform>
            <numerusform>%n قناة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvImportCommand</name>
    <message>
        <source>Import Channel List</source>
        <translation>استيراد قائمة قنوات</translation>
    </message>
</context>
<context>
    <name>CsvImportDialog</name>
    <message>
        <source>No. %1 &quot;%2&quot;</source>
        <translation>رقم %1 «%2»</translation>
    </message>
    <message>
        <source>%1: %2 %3 → %4</source>
        <translation>%1: %2 %3 → %4</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>استيراد قائمة قنوات</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s)</source>
        <translation>
            <numerusform>%n صف</numerusform>
            <numerusform>صف واحد</numerusform>
            <numerusform>صفان</numerusform>
            <numerusform>%n صفوف</numerusform>
            <numerusform>%n صفًا</numerusform>
            <numerusform>%n صف</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; (%2): %3 renumbered, %4 renamed, %5 with new PIDs, %6 with new favourite lists.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; (%2): أُعيد ترقيم %3، وأُعيدت تسمية %4، و%5 بقيم PID جديدة، و%6 بقوائم مفضلة جديدة.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>number</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>audio PID</source>
        <translation>Audio PID</translation>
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
        <translation>PID النص المرئي</translation>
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
        <translation>قائمة المفضلة %1 «%2»: أُضيفت %3</translation>
    </message>
    <message>
        <source>Favourite list %1 &quot;%2&quot;: %3 taken away</source>
        <translation>قائمة المفضلة %1 «%2»: أُزيلت %3</translation>
    </message>
    <message>
        <source>The sheet changes nothing.</source>
        <translation>الجدول لا يغير شيئًا.</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Binary File(*.bin *.BIN);;All files (*)</source>
        <translation>ملف ثنائي (*.bin *.BIN);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save to</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>The channel list has changes that are not saved.
Save them?</source>
        <translation>في قائمة القنوات تغييرات غير محفوظة.
هل تريد حفظها؟</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened or saved here.

Overwrite it with this channel list and lose those changes, or save this channel list under another name?</source>
        <translation>غيّر برنامج آخر الملف %1 منذ فتحه أو حفظه هنا.

هل تريد استبداله بقائمة القنوات هذه وفقدان تلك التغييرات، أم حفظ قائمة القنوات هذه باسم آخر؟</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;استبدال</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>حفظ با&amp;سم</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>CSV File(*.csv);;All files (*)</source>
        <translation>ملف CSV (*.csv);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>استيراد الترددات</translation>
    </message>
    <message>
        <source>DVB-S tuning files (*)</source>
        <translation>ملفات توليف DVB-S (*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>تطبيق الترتيب من</translation>
    </message>
    <message>
        <source>PDF File(*.pdf);;All files (*)</source>
        <translation>ملف PDF (*.pdf);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>استيراد قائمة قنوات</translation>
    </message>
    <message>
        <source>CSV files (*.csv *.CSV);;All files (*)</source>
        <translation>ملفات CSV (*.csv *.CSV);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Add Channels From</source>
        <translation>إضافة قنوات من</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>الإعدا&amp;دات...</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>ح&amp;ذف</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>تحديد &amp;الكل</translation>
    </message>
    <message>
        <source>&amp;Move to</source>
        <translation>نقل &amp;إلى</translation>
    </message>
</context>
<context>
    <name>FavListColumns</name>
    <message>
        <source>No.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>The list&apos;s number</source>
        <translation>رقم القائمة</translation>
    </message>
    <message>
        <source>List Name</source>
        <translation>اسم القائمة</translation>
    </message>
    <message>
        <source>The list&apos;s name, at most %1 characters</source>
        <translation>اسم القائمة، %1 حرفًا على الأكثر</translation>
    </message>
</context>
<context>
    <name>FavouritesPage</name>
    <message>
        <source>Favourite lists</source>
        <translation>قوائم المفضلة</translation>
    </message>
    <message>
        <source>The favourite lists by number and name; edit a name in place</source>
        <translation>قوائم المفضلة حسب الرقم والاسم؛ عدّل الاسم في مكانه</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>إضافة قائمة</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>حذف القائمة</translation>
    </message>
    <message>
        <source>Adds a favourite list named &quot;Favorite N&quot;.</source>
        <translation>يضيف قائمة مفضلة باسم &quot;Favorite N&quot;.</translation>
    </message>
    <message>
        <source>A channel list holds at most %1 favourite lists.</source>
        <translation>تحتوي قائمة القنوات على %1 قائمة مفضلة على الأكثر.</translation>
    </message>
    <message>
        <source>Open a channel list first: its file keeps the favourite lists.</source>
        <translation>افتح قائمة قنوات أولًا: ملفها يحفظ قوائم المفضلة.</translation>
    </message>
    <message>
        <source>Deletes the chosen list; its channels stay.</source>
        <translation>يحذف القائمة المختارة؛ تبقى قنواتها.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>افتح قائمة قنوات أولًا.</translation>
    </message>
    <message>
        <source>There is no favourite list to delete.</source>
        <translation>لا توجد قائمة مفضلة لحذفها.</translation>
    </message>
    <message>
        <source>Click the list to delete first.</source>
        <translation>انقر أولًا على القائمة المراد حذفها.</translation>
    </message>
    <message>
        <source>Delete favourite list %1, &quot;%2&quot;?</source>
        <translation>هل تريد حذف قائمة المفضلة %1، «%2»؟</translation>
    </message>
    <message>
        <source>

Its %1 stay in the channel list.</source>
        <translation>

تبقى %1 منها في قائمة القنوات.</translation>
    </message>
    <message>
        <source>
The lists after it move up one number.</source>
        <translation>
تتقدم القوائم التي بعدها رقمًا واحدًا.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>&amp;Files</source>
        <translation>مل&amp;ف</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;فتح</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;الملفات الحديثة</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>&amp;Save to</source>
        <translation>حفظ با&amp;سم</translation>
    </message>
    <message>
        <source>&amp;Apply Order From...</source>
        <translation>تطبيق الت&amp;رتيب من...</translation>
    </message>
    <message>
        <source>Give the channels the order they have in another database file</source>
        <translation>إعطاء القنوات الترتيب الذي لها في ملف قاعدة بيانات آخر</translation>
    </message>
    <message>
        <source>Export &amp;Channels...</source>
        <translation>تصدير القن&amp;وات...</translation>
    </message>
    <message>
        <source>Export &amp;Transponders...</source>
        <translation>تصدير الترد&amp;دات...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خرو&amp;ج</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>الملفات الحديثة</translation>
    </message>
    <message>
        <source>%1

This file no longer exists, so it was taken off the list of recent files.</source>
        <translation>%1

لم يعد هذا الملف موجودًا، لذا أُزيل من قائمة الملفات الحديثة.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Incorrect File

%1:
%2</source>
        <translation>ملف غير صحيح

%1:
%2</translation>
    </message>
    <message>
        <source>%1 is a version-1 file: choose where to save the list in the newer layout</source>
        <translation>%1 ملف من الإصدار 1: اختر مكان حفظ القائمة بالتنسيق الأحدث</translation>
    </message>
    <message>
        <source>The channel list could not be saved to %1:
%2

The file on disk is unchanged.</source>
        <translation>تعذر حفظ قائمة القنوات في %1:
%2

لم يتغير الملف على القرص.</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>تطبيق الترتيب</translation>
    </message>
    <message>
        <source>The order could not be taken from %1:
%2

Nothing was changed.</source>
        <translation>تعذر أخذ الترتيب من %1:
%2

لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Export Channels</source>
        <translation>تصدير القنوات</translation>
    </message>
    <message>
        <source>Export Transponders</source>
        <translation>تصدير الترددات</translation>
    </message>
    <message>
        <source>The export could not be written to %1:
%2</source>
        <translation>تعذرت كتابة التصدير في %1:
%2</translation>
    </message>
    <message>
        <source>Re&amp;vert to Saved</source>
        <translation>ال&amp;عودة إلى المحفوظ</translation>
    </message>
    <message>
        <source>Discard the unsaved changes and load the file again from disk</source>
        <translation>تجاهل التغييرات غير المحفوظة وتحميل الملف من القرص مرة أخرى</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>استعادة &amp;نسخة احتياطية...</translation>
    </message>
    <message>
        <source>Choose a copy that an earlier save replaced and make it the open list, in one step to undo</source>
        <translation>اختيار نسخة استبدلها حفظ سابق وجعلها القائمة المفتوحة، في خطوة واحدة يمكن التراجع عنها</translation>
    </message>
    <message>
        <source>Cannot be read: %1</source>
        <translation>تتعذر القراءة: %1</translation>
    </message>
    <message>
        <source>Not a channel list: %1</source>
        <translation>ليست قائمة قنوات: %1</translation>
    </message>
    <message>
        <source>The channel list was not saved to %1: a backup of the file it replaces could not be kept (%2).

The file on disk is unchanged. Backups can be turned off under Edit, Settings.</source>
        <translation>لم تُحفظ قائمة القنوات في %1: تعذر الاحتفاظ بنسخة احتياطية من الملف الذي تستبدله (%2).

لم يتغير الملف على القرص. يمكن إيقاف النسخ الاحتياطية من تحرير، الإعدادات.</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>العودة إلى المحفوظ</translation>
    </message>
    <message>
        <source>Discard every unsaved change and load %1 again from disk?</source>
        <translation>تجاهل كل التغييرات غير المحفوظة وتحميل %1 من القرص مرة أخرى؟</translation>
    </message>
    <message>
        <source>%1 could not be loaded again:
%2

Nothing was changed.</source>
        <translation>تعذر تحميل %1 مرة أخرى:
%2

لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>استعادة نسخة احتياطية</translation>
    </message>
    <message>
        <source>No backup of %1 has been kept yet: a save keeps one of the file it replaces.</source>
        <translation>لم يُحتفظ بأي نسخة احتياطية من %1 بعد: كل حفظ يحتفظ بنسخة من الملف الذي يستبدله.</translation>
    </message>
    <message>
        <source>The backup of %1 from %2 could not be restored:
%3

Nothing was changed.</source>
        <translation>تعذرت استعادة النسخة الاحتياطية من %1 بتاريخ %2:
%3

لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Add C&amp;hannels From...</source>
        <translation>&amp;إضافة قنوات من...</translation>
    </message>
    <message>
        <source>Copy channels of another database file into this one</source>
        <translation>نسخ قنوات من ملف قاعدة بيانات آخر إلى هذا الملف</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>Export P&amp;DF...</source>
        <translation>&amp;تصدير PDF...</translation>
    </message>
    <message>
        <source>&amp;Import Channel List...</source>
        <translation>استيراد قائم&amp;ة قنوات...</translation>
    </message>
    <message>
        <source>Take the numbers, names, PIDs and favourite lists of an edited channel export</source>
        <translation>أخذ الأرقام والأسماء وقيم PID وقوائم المفضلة من قائمة قنوات مصدّرة ومعدّلة</translation>
    </message>
    <message>
        <source>Add Channels</source>
        <translation>إضافة قنوات</translation>
    </message>
    <message>
        <source>The channels could not be read from %1:
%2

Nothing was changed.</source>
        <translation>تعذرت قراءة القنوات من %1:
%2

لم يتغير شيء.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1:
%2</source>
        <translation>تعذرت كتابة ملف PDF في %1:
%2</translation>
    </message>
    <message>
        <source>Import Channel List</source>
        <translation>استيراد قائمة قنوات</translation>
    </message>
    <message>
        <source>%1 could not be read:
%2</source>
        <translation>تعذرت قراءة %1:
%2</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was changed: %n line(s) of the sheet are wrong.

%1</source>
        <translation>
            <numerusform>لم يتغير شيء: %n سطر في الجدول خاطئ.

%1</numerusform>
            <numerusform>لم يتغير شيء: سطر واحد في الجدول خاطئ.

%1</numerusform>
            <numerusform>لم يتغير شيء: سطران في الجدول خاطئان.

%1</numerusform>
            <numerusform>لم يتغير شيء: %n أسطر في الجدول خاطئة.

%1</numerusform>
            <numerusform>لم يتغير شيء: %n سطرًا في الجدول خاطئًا.

%1</numerusform>
            <numerusform>لم يتغير شيء: %n سطر في الجدول خاطئ.

%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GridSpinBox</name>
    <message>
        <source>%1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number; it takes %2, so %3 was entered.</source>
        <translation>«%1» ليس عددًا صحيحًا؛ القيم المقبولة %2، لذا أُدخل %3.</translation>
    </message>
    <message>
        <source>%1 is below %2; it takes %3, so %2 was entered.</source>
        <translation>%1 أقل من %2؛ القيم المقبولة %3، لذا أُدخل %2.</translation>
    </message>
    <message>
        <source>%1 is above %2; it takes %3, so %2 was entered.</source>
        <translation>%1 أكبر من %2؛ القيم المقبولة %3، لذا أُدخل %2.</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>مسا&amp;عدة</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;دليل المستخدم</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>حو&amp;ل</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>حول &amp;Qt</translation>
    </message>
    <message>
        <source>About ORBITA-X Editor</source>
        <translation>حول ORBITA-X Editor</translation>
    </message>
    <message>
        <source>ORBITA-X Editor, version %1

Editor for the channel database of VELOX9 satellite receivers.

Running on Qt %2 (built with Qt %3).</source>
        <translation>ORBITA-X Editor، الإصدار %1

محرر قاعدة بيانات القنوات لأجهزة الاستقبال الفضائي VELOX9.

يعمل على Qt %2 (بُني باستخدام Qt %3).</translation>
    </message>
</context>
<context>
    <name>NameEditing</name>
    <message>
        <source>&quot;%1&quot; cannot be stored: names in the channel list hold Western European (Latin-1) characters only.</source>
        <translation>لا يمكن حفظ «%1»: الأسماء في قائمة القنوات تقبل أحرف أوروبا الغربية (Latin-1) فقط.</translation>
    </message>
</context>
<context>
    <name>NewChannelDialog</name>
    <message>
        <source>New Channel</source>
        <translation>قناة جديدة</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;الاسم:</translation>
    </message>
    <message>
        <source>&amp;TV</source>
        <translation>تلفا&amp;ز</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;راديو</translation>
    </message>
    <message>
        <source>A TV channel has a video PID</source>
        <translation>للقناة التلفزيونية Video PID</translation>
    </message>
    <message>
        <source>A radio channel has no video PID, and an audio or AC-3 PID</source>
        <translation>ليس للقناة الإذاعية Video PID، ولها Audio PID أو AC-3 PID</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>The channel is added at the end of its view with the next free number.</source>
        <translation>تُضاف القناة في نهاية عرضها بالرقم الشاغر التالي.</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>One of the &amp;file&apos;s:</source>
        <translation>أحد ترددات المل&amp;ف:</translation>
    </message>
    <message>
        <source>Transponder of the file</source>
        <translation>تردد من الملف</translation>
    </message>
    <message>
        <source>A ne&amp;w one:</source>
        <translation>تردد جدي&amp;د:</translation>
    </message>
    <message>
        <source>Satellite:</source>
        <translation>القمر الصناعي:</translation>
    </message>
    <message>
        <source>Frequency (MHz):</source>
        <translation>التردد (ميغاهرتز):</translation>
    </message>
    <message>
        <source>Symbol rate (kS/s):</source>
        <translation>معدل الترميز (kS/s):</translation>
    </message>
    <message>
        <source>Polarisation:</source>
        <translation>الاستقطاب:</translation>
    </message>
    <message>
        <source>The file has no transponders yet</source>
        <translation>لا يحتوي الملف على ترددات بعد</translation>
    </message>
    <message>
        <source>The file has no satellite for a new transponder: add one on the Satellites page first</source>
        <translation>لا يحتوي الملف على قمر صناعي لتردد جديد: أضف قمرًا في صفحة الأقمار الصناعية أولًا</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): the channel goes on one of the file&apos;s</source>
        <translation>جدول الترددات ممتلئ (%1 تردد): ستوضع القناة على أحد ترددات الملف</translation>
    </message>
    <message>
        <source>Service and PIDs</source>
        <translation>الخدمة وقيم PID</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>بلا قمر صناعي</translation>
    </message>
    <message>
        <source>%1: %2  %3 MHz %4 %5</source>
        <translation>%1: %2  %3 ميغاهرتز %4 %5</translation>
    </message>
    <message>
        <source>The file has this transponder already (number %1): the channel goes on it.</source>
        <translation>هذا التردد موجود في الملف بالفعل (الرقم %1): ستوضع القناة عليه.</translation>
    </message>
    <message>
        <source>The channel list is full: it holds %1 channels, as many as the receiver takes.</source>
        <translation>قائمة القنوات ممتلئة: تحتوي على %1 قناة، وهو أقصى ما يتسع له جهاز الاستقبال.</translation>
    </message>
    <message>
        <source>The transponder table is full (%1 transponders): choose one of the file&apos;s.</source>
        <translation>جدول الترددات ممتلئ (%1 تردد): اختر أحد ترددات الملف.</translation>
    </message>
    <message>
        <source>Choose one of the file&apos;s transponders.</source>
        <translation>اختر أحد ترددات الملف.</translation>
    </message>
    <message>
        <source>Choose the new transponder&apos;s satellite.</source>
        <translation>اختر القمر الصناعي للتردد الجديد.</translation>
    </message>
    <message>
        <source>The frequency is %1 to %2 MHz.</source>
        <translation>التردد من %1 إلى %2 ميغاهرتز.</translation>
    </message>
    <message>
        <source>The symbol rate is %1 to %2 kS/s.</source>
        <translation>معدل الترميز من %1 إلى %2 kS/s.</translation>
    </message>
    <message>
        <source>A TV channel needs a video PID.</source>
        <translation>تحتاج القناة التلفزيونية إلى Video PID.</translation>
    </message>
    <message>
        <source>A radio channel has no video PID.</source>
        <translation>ليس للقناة الإذاعية Video PID.</translation>
    </message>
    <message>
        <source>A radio channel needs an audio or AC-3 PID.</source>
        <translation>تحتاج القناة الإذاعية إلى Audio PID أو AC-3 PID.</translation>
    </message>
    <message>
        <source>A name holds at most %1 characters.</source>
        <translation>يتسع الاسم لـ %1 حرفًا على الأكثر.</translation>
    </message>
    <message>
        <source>A channel has the highest number, 65535: renumber the channels first.</source>
        <translation>إحدى القنوات تحمل أعلى رقم، 65535: أعد ترقيم القنوات أولًا.</translation>
    </message>
</context>
<context>
    <name>PageLayout</name>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
</context>
<context>
    <name>RestoreBackupDialog</name>
    <message>
        <source>Restore Backup</source>
        <translation>استعادة نسخة احتياطية</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. The one you restore becomes the open list; Undo takes it back, and saving writes it to the file.</source>
        <translation>النسخ الاحتياطية من %1، الأحدث أولًا. تصبح النسخة التي تستعيدها القائمة المفتوحة؛ يعيدها «تراجع»، ويكتبها الحفظ في الملف.</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>تاريخ الحفظ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>What restoring changes</source>
        <translation>ما تغيره الاستعادة</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>استعا&amp;دة</translation>
    </message>
    <message>
        <source>Nothing: the same as the open list</source>
        <translation>لا شيء: مطابقة للقائمة المفتوحة</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) back</source>
        <translation>
            <numerusform>تعود %n قناة</numerusform>
            <numerusform>تعود قناة واحدة</numerusform>
            <numerusform>تعود قناتان</numerusform>
            <numerusform>تعود %n قنوات</numerusform>
            <numerusform>تعود %n قناة</numerusform>
            <numerusform>تعود %n قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) gone</source>
        <translation>
            <numerusform>تختفي %n قناة</numerusform>
            <numerusform>تختفي قناة واحدة</numerusform>
            <numerusform>تختفي قناتان</numerusform>
            <numerusform>تختفي %n قنوات</numerusform>
            <numerusform>تختفي %n قناة</numerusform>
            <numerusform>تختفي %n قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) changed</source>
        <translation>
            <numerusform>تتغير %n قناة</numerusform>
            <numerusform>تتغير قناة واحدة</numerusform>
            <numerusform>تتغير قناتان</numerusform>
            <numerusform>تتغير %n قنوات</numerusform>
            <numerusform>تتغير %n قناة</numerusform>
            <numerusform>تتغير %n قناة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s) differ</source>
        <translation>
            <numerusform>يختلف %n قمر</numerusform>
            <numerusform>يختلف قمر واحد</numerusform>
            <numerusform>يختلف قمران</numerusform>
            <numerusform>تختلف %n أقمار</numerusform>
            <numerusform>يختلف %n قمرًا</numerusform>
            <numerusform>يختلف %n قمر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n favourite list(s) differ</source>
        <translation>
            <numerusform>تختلف %n قائمة مفضلة</numerusform>
            <numerusform>تختلف قائمة مفضلة واحدة</numerusform>
            <numerusform>تختلف قائمتا مفضلة</numerusform>
            <numerusform>تختلف %n قوائم مفضلة</numerusform>
            <numerusform>تختلف %n قائمة مفضلة</numerusform>
            <numerusform>تختلف %n قائمة مفضلة</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
</context>
<context>
    <name>SatChoiceDialog</name>
    <message>
        <source>no position</source>
        <translation>بلا موقع</translation>
    </message>
    <message>
        <source>%1  at %2  (line %3, transponders: %4)</source>
        <translation>%1  عند %2  (السطر %3، الترددات: %4)</translation>
    </message>
    <message>
        <source>No sat of %1 stands alone at the position of %2.
Import the transponders of this sat:</source>
        <translation>لا يوجد قمر في %1 منفرد في موقع %2.
استيراد ترددات هذا القمر:</translation>
    </message>
</context>
<context>
    <name>SatelliteRefusals</name>
    <message>
        <source>&quot;%1&quot; is not a number of degrees.

Type the orbital position as a number such as 19.2 (with &quot;.&quot; or &quot;,&quot; before the tenths) and choose E or W beside it. The satellite is unchanged.</source>
        <translation>«%1» ليس عددًا من الدرجات.

اكتب الموقع المداري رقمًا مثل 19.2 (مع &quot;.&quot; أو &quot;,&quot; قبل الأعشار) واختر بجانبه E أو W. لم يتغير القمر.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; degrees is beyond the largest orbital position, 180.0 east or west.

The satellite is unchanged.</source>
        <translation>«%1» درجة يتجاوز أكبر موقع مداري، 180.0 شرقًا أو غربًا.

لم يتغير القمر.</translation>
    </message>
    <message>
        <source>the channel list already holds %1 satellites, as many as the receiver keeps</source>
        <translation>تحتوي قائمة القنوات بالفعل على %1 قمرًا، وهو أقصى ما يحفظه جهاز الاستقبال</translation>
    </message>
    <message>
        <source>the channel list has no free satellite number left</source>
        <translation>لم يبق في قائمة القنوات رقم قمر شاغر</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be added: %2. Rename a satellite you do not use instead.</source>
        <translation>لا يمكن إضافة «%1»: %2. أعد تسمية قمر لا تستخدمه بدلًا من ذلك.</translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n channel(s) use(s) it.

Delete those channels first.</source>
        <translation>
            <numerusform>لا يمكن حذف «%1»: لا تستخدمه أي قناة.

احذف تلك القنوات أولًا.</numerusform>
            <numerusform>لا يمكن حذف «%1»: تستخدمه قناة واحدة.

احذف تلك القناة أولًا.</numerusform>
            <numerusform>لا يمكن حذف «%1»: تستخدمه قناتان.

احذف هاتين القناتين أولًا.</numerusform>
            <numerusform>لا يمكن حذف «%1»: تستخدمه %n قنوات.

احذف تلك القنوات أولًا.</numerusform>
            <numerusform>لا يمكن حذف «%1»: تستخدمه %n قناة.

احذف تلك القنوات أولًا.</numerusform>
            <numerusform>لا يمكن حذف «%1»: تستخدمه %n قناة.

احذف تلك القنوات أولًا.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&quot;%1&quot; cannot be deleted: %n transponder(s) of the channel list name(s) it.</source>
        <translation>
            <numerusform>لا يمكن حذف «%1»: يشير إليه %n تردد من قائمة القنوات.</numerusform>
            <numerusform>لا يمكن حذف «%1»: يشير إليه تردد واحد من قائمة القنوات.</numerusform>
            <numerusform>لا يمكن حذف «%1»: يشير إليه ترددان من قائمة القنوات.</numerusform>
            <numerusform>لا يمكن حذف «%1»: تشير إليه %n ترددات من قائمة القنوات.</numerusform>
            <numerusform>لا يمكن حذف «%1»: يشير إليه %n ترددًا من قائمة القنوات.</numerusform>
            <numerusform>لا يمكن حذف «%1»: يشير إليه %n تردد من قائمة القنوات.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SatellitesPage</name>
    <message>
        <source>  Select Satellite</source>
        <translation>  اختيار القمر</translation>
    </message>
    <message>
        <source>Choose Satellites ...</source>
        <translation>اختر الأقمار ...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>ح&amp;ذف</translation>
    </message>
    <message>
        <source>  Edit Satellite</source>
        <translation>  تحرير القمر</translation>
    </message>
    <message>
        <source>Satellite &amp;Name :</source>
        <translation>ا&amp;سم القمر :</translation>
    </message>
    <message>
        <source>Rena&amp;me</source>
        <translation>إعاد&amp;ة تسمية</translation>
    </message>
    <message>
        <source>&amp;Add  Satellite</source>
        <translation>&amp;إضافة قمر</translation>
    </message>
    <message>
        <source>&amp;Degree :</source>
        <translation>الدر&amp;جة :</translation>
    </message>
    <message>
        <source>Chan&amp;ge</source>
        <translation>تغ&amp;يير</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف التردد</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة تردد</translation>
    </message>
    <message>
        <source>Import Transponders...</source>
        <translation>استيراد الترددات...</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>الترددات</translation>
    </message>
    <message>
        <source>The transponder list of the chosen satellite: frequency, symbol rate, polarisation, system, modulation and FEC, edited in place</source>
        <translation>قائمة ترددات القمر المختار: التردد ومعدل الترميز والاستقطاب والنظام والتعديل وFEC، تُعدّل في مكانها</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Choose, name, place, add or delete a satellite</source>
        <translation>اختيار قمر أو تسميته أو تحديد موقعه أو إضافته أو حذفه</translation>
    </message>
    <message>
        <source>The satellite whose name, position and transponders are shown</source>
        <translation>القمر الذي يُعرض اسمه وموقعه وتردداته</translation>
    </message>
    <message>
        <source>Delete satellite</source>
        <translation>حذف القمر</translation>
    </message>
    <message>
        <source>Deletes the chosen satellite with its transponders</source>
        <translation>يحذف القمر المختار مع تردداته</translation>
    </message>
    <message>
        <source>Satellite name</source>
        <translation>اسم القمر</translation>
    </message>
    <message>
        <source>The name to rename the chosen satellite to, or to add a satellite by</source>
        <translation>الاسم الجديد للقمر المختار، أو اسم القمر المراد إضافته</translation>
    </message>
    <message>
        <source>Rename satellite</source>
        <translation>إعادة تسمية القمر</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the name typed</source>
        <translation>يعطي القمر المختار الاسم المكتوب</translation>
    </message>
    <message>
        <source>Add satellite</source>
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Adds a satellite by the name and position typed</source>
        <translation>يضيف قمرًا بالاسم والموقع المكتوبين</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>الدرجة</translation>
    </message>
    <message>
        <source>The satellite&apos;s orbital position in degrees, 0.0 to 180.0</source>
        <translation>الموقع المداري للقمر بالدرجات، من 0.0 إلى 180.0</translation>
    </message>
    <message>
        <source>East or west</source>
        <translation>شرق أو غرب</translation>
    </message>
    <message>
        <source>Whether the position is east or west</source>
        <translation>هل الموقع شرقًا أم غربًا</translation>
    </message>
    <message>
        <source>Change position</source>
        <translation>تغيير الموقع</translation>
    </message>
    <message>
        <source>Gives the chosen satellite the position typed</source>
        <translation>يعطي القمر المختار الموقع المكتوب</translation>
    </message>
    <message>
        <source>Deletes the selected satellite with its transponder list.</source>
        <translation>يحذف القمر المحدد مع قائمة تردداته.</translation>
    </message>
    <message>
        <source>Open a channel list first.</source>
        <translation>افتح قائمة قنوات أولًا.</translation>
    </message>
    <message>
        <source>There is no satellite to delete.</source>
        <translation>لا يوجد قمر لحذفه.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n transponder(s) from %1</source>
        <translation>
            <numerusform>لم يُستورد أي تردد من %1</numerusform>
            <numerusform>استُورد تردد واحد من %1</numerusform>
            <numerusform>استُورد ترددان من %1</numerusform>
            <numerusform>استُوردت %n ترددات من %1</numerusform>
            <numerusform>استُورد %n ترددًا من %1</numerusform>
            <numerusform>استُورد %n تردد من %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Add  Satellite</source>
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>حذف القمر</translation>
    </message>
</context>
<context>
    <name>SaveChecks</name>
    <message>
        <source>Check before saving</source>
        <translation>فحص قبل الحفظ</translation>
    </message>
    <message numerus="yes">
        <source>The checks found %n thing(s) to look at before the file goes to the receiver:</source>
        <translation>
            <numerusform>لم يجد الفحص شيئًا يستحق النظر قبل إرسال الملف إلى جهاز الاستقبال:</numerusform>
            <numerusform>وجد الفحص أمرًا واحدًا ينبغي النظر فيه قبل إرسال الملف إلى جهاز الاستقبال:</numerusform>
            <numerusform>وجد الفحص أمرين ينبغي النظر فيهما قبل إرسال الملف إلى جهاز الاستقبال:</numerusform>
            <numerusform>وجد الفحص %n أمور ينبغي النظر فيها قبل إرسال الملف إلى جهاز الاستقبال:</numerusform>
            <numerusform>وجد الفحص %n أمرًا ينبغي النظر فيها قبل إرسال الملف إلى جهاز الاستقبال:</numerusform>
            <numerusform>وجد الفحص %n أمر ينبغي النظر فيها قبل إرسال الملف إلى جهاز الاستقبال:</numerusform>
        </translation>
    </message>
    <message>
        <source>Save anyway, or go back and mend them first?</source>
        <translation>هل تريد الحفظ على أي حال، أم الرجوع وإصلاحها أولًا؟</translation>
    </message>
    <message>
        <source>&amp;Save Anyway</source>
        <translation>حفظ على &amp;أي حال</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;رجوع</translation>
    </message>
</context>
<context>
    <name>ScanImportDialog</name>
    <message>
        <source>Line</source>
        <translation>السطر</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>Pol</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>المعيار</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>التعديل</translation>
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
        <translation>السبب</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>استيراد الترددات</translation>
    </message>
    <message>
        <source>From %1 into %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>To add</source>
        <translation>للإضافة</translation>
    </message>
    <message>
        <source>Already present</source>
        <translation>موجودة مسبقًا</translation>
    </message>
    <message>
        <source>Cannot hold</source>
        <translation>لا تتسع</translation>
    </message>
    <message>
        <source>Did not fit: %1 (a list holds at most %2 entries)</source>
        <translation>لم تتسع: %1 (تتسع القائمة لـ %2 إدخالًا على الأكثر)</translation>
    </message>
    <message>
        <source>Did not fit</source>
        <translation>لم تتسع</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;اللغة:</translation>
    </message>
    <message>
        <source>The language applies at the next start of the editor.</source>
        <translation>تُطبق اللغة عند التشغيل التالي للمحرر.</translation>
    </message>
    <message>
        <source>&amp;Keep a copy of every file a save replaces</source>
        <translation>الاحتفاظ بنسخة من كل ملف يستب&amp;دله الحفظ</translation>
    </message>
    <message>
        <source>The copies are kept in the backups folder and listed by &quot;Restore Backup...&quot;</source>
        <translation>تُحفظ النسخ في مجلد النسخ الاحتياطية وتُسرد في «استعادة نسخة احتياطية...»</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>النسخ الاحتياطية:</translation>
    </message>
</context>
<context>
    <name>StatusPanel</name>
    <message>
        <source>Channels in the view the Channels page shows</source>
        <translation>القنوات في العرض الذي تعرضه صفحة القنوات</translation>
    </message>
    <message>
        <source>Version of the open database file</source>
        <translation>إصدار ملف قاعدة البيانات المفتوح</translation>
    </message>
    <message>
        <source>Transponders of the satellite chosen on the Satellite Transponders page</source>
        <translation>ترددات القمر المختار في صفحة الأقمار والترددات</translation>
    </message>
    <message numerus="yes">
        <source>%n channel(s) in view</source>
        <translation>
            <numerusform>لا قنوات في العرض</numerusform>
            <numerusform>قناة واحدة في العرض</numerusform>
            <numerusform>قناتان في العرض</numerusform>
            <numerusform>%n قنوات في العرض</numerusform>
            <numerusform>%n قناة في العرض</numerusform>
            <numerusform>%n قناة في العرض</numerusform>
        </translation>
    </message>
    <message>
        <source>Version %1 file, saved as version %2</source>
        <translation>ملف من الإصدار %1، حُفظ بالإصدار %2</translation>
    </message>
    <message>
        <source>Version %1 file</source>
        <translation>ملف من الإصدار %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n transponder(s)</source>
        <translation>
            <numerusform>%1: لا ترددات</numerusform>
            <numerusform>%1: تردد واحد</numerusform>
            <numerusform>%1: ترددان</numerusform>
            <numerusform>%1: %n ترددات</numerusform>
            <numerusform>%1: %n ترددًا</numerusform>
            <numerusform>%1: %n تردد</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Edit Channel</source>
        <translation>تحرير القناة</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>إعادة تسمية القناة</translation>
    </message>
    <message>
        <source>Edit Frequency</source>
        <translation>تحرير التردد</translation>
    </message>
    <message>
        <source>Edit Symbol Rate</source>
        <translation>تحرير معدل الترميز</translation>
    </message>
    <message>
        <source>Edit Polarisation</source>
        <translation>تحرير الاستقطاب</translation>
    </message>
    <message>
        <source>Edit CA</source>
        <translation>تحرير CA</translation>
    </message>
    <message>
        <source>Edit Video PID</source>
        <translation>تحرير Video PID</translation>
    </message>
    <message>
        <source>Edit Audio PID</source>
        <translation>تحرير Audio PID</translation>
    </message>
    <message>
        <source>Edit AC-3 PID</source>
        <translation>تحرير AC-3 PID</translation>
    </message>
    <message>
        <source>Edit TTX PID</source>
        <translation>تحرير TTX PID</translation>
    </message>
    <message>
        <source>Edit PCR PID</source>
        <translation>تحرير PCR PID</translation>
    </message>
    <message>
        <source>Edit PMT PID</source>
        <translation>تحرير PMT PID</translation>
    </message>
    <message>
        <source>Edit Service ID</source>
        <translation>تحرير Service ID</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>تطبيق الترتيب</translation>
    </message>
    <message>
        <source>Add %1 Channels to Favorite</source>
        <translation>إضافة %1 قناة إلى المفضلة</translation>
    </message>
    <message>
        <source>Remove %1 Channels from Favorite</source>
        <translation>إزالة %1 قناة من المفضلة</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>حذف القائمة</translation>
    </message>
    <message>
        <source>Delete Satellite</source>
        <translation>حذف القمر</translation>
    </message>
    <message>
        <source>Add to Favorite</source>
        <translation>إضافة إلى المفضلة</translation>
    </message>
    <message>
        <source>Remove from Favorite</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>نقل القناة</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف القناة</translation>
    </message>
    <message>
        <source>Delete Channels</source>
        <translation>حذف القنوات</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة تردد</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف التردد</translation>
    </message>
    <message>
        <source>Add Satellite</source>
        <translation>إضافة قمر</translation>
    </message>
    <message>
        <source>Rename Satellite</source>
        <translation>إعادة تسمية القمر</translation>
    </message>
    <message>
        <source>Change Position</source>
        <translation>تغيير الموقع</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>إضافة قائمة</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>إعادة تسمية القائمة</translation>
    </message>
    <message>
        <source>Import Transponders</source>
        <translation>استيراد الترددات</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تحرير التردد</translation>
    </message>
    <message>
        <source>Edit Standard</source>
        <translation>تحرير المعيار</translation>
    </message>
    <message>
        <source>Edit Modulation</source>
        <translation>تحرير التعديل</translation>
    </message>
    <message>
        <source>Edit FEC</source>
        <translation>تحرير FEC</translation>
    </message>
    <message>
        <source>Edit Pilot</source>
        <translation>تحرير Pilot</translation>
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
        <translation>&amp;القنوات</translation>
    </message>
    <message>
        <source>&amp;Satellite Transponders</source>
        <translation>الأقمار والتر&amp;ددات</translation>
    </message>
    <message>
        <source>DiSEqC 1.1</source>
        <translation>DiSEqC 1.1</translation>
    </message>
    <message>
        <source>Fa&amp;vorites</source>
        <translation>ال&amp;مفضلة</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>حُفظ %1</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
</context>
<context>
    <name>TMoveToForm</name>
    <message>
        <source>Move to</source>
        <translation>نقل إلى</translation>
    </message>
    <message>
        <source>Channel No.</source>
        <translation>رقم القناة</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a channel number. Type the row to move the channel to, for example 12.</source>
        <translation>«%1» ليس رقم قناة. اكتب الصف الذي تُنقل إليه القناة، مثل 12.</translation>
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
        <translation>موضع الإدخال في قائمة ترددات القمر</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>The transponder&apos;s frequency in MHz</source>
        <translation>قيمة التردد بالميغاهرتز</translation>
    </message>
    <message>
        <source>Symbol Rate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>The transponder&apos;s symbol rate in kS/s</source>
        <translation>معدل الترميز بالكيلو رمز/ثانية (kS/s)</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>Polarisation: H horizontal, V vertical</source>
        <translation>الاستقطاب: H أفقي، V عمودي</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>المعيار</translation>
    </message>
    <message>
        <source>DVB-S or DVB-S2</source>
        <translation>DVB-S أو DVB-S2</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>التعديل</translation>
    </message>
    <message>
        <source>QPSK, or 8PSK with DVB-S2</source>
        <translation>QPSK، أو 8PSK مع DVB-S2</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>The code rate of the forward error correction; the choices depend on standard and modulation</source>
        <translation>معدل ترميز تصحيح الأخطاء الأمامي (FEC)؛ تعتمد الخيارات على المعيار والتعديل</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Whether the DVB-S2 signal carries pilot symbols</source>
        <translation>هل تحمل إشارة DVB-S2 رموز Pilot</translation>
    </message>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1، من %2 إلى %3</translation>
    </message>
</context>
<context>
    <name>TransponderImport</name>
    <message>
        <source>Import Transponders</source>
        <translation>استيراد الترددات</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has lines that are no part of a tuning file:</source>
        <translation>في «%1» أسطر ليست من ملف توليف:</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... و%1 أخرى</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>Cannot read the tuning file &quot;%1&quot;: %2.
Nothing was imported.</source>
        <translation>تعذرت قراءة ملف التوليف «%1»: %2.
لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>No transponders can be imported into %1: %2.</source>
        <translation>لا يمكن استيراد ترددات إلى %1: %2.</translation>
    </message>
    <message>
        <source>%1, sat &quot;%2&quot;</source>
        <translation>%1، القمر «%2»</translation>
    </message>
    <message>
        <source>The sat &quot;%1&quot; of &quot;%2&quot; has values this import does not know:</source>
        <translation>للقمر «%1» في «%2» قيم لا يعرفها هذا الاستيراد:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as satellites.xml:</source>
        <translation>تتعذر قراءة «%1» كملف satellites.xml:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds no sat.
Nothing was imported.</source>
        <translation>لا يحتوي «%1» على أي قمر.
لم يُستورد شيء.</translation>
    </message>
</context>
</TS>

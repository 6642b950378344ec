<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="de">
<context>
    <name>AnalysisPage</name>
    <message>
        <source>f</source>
        <comment>degrees of freedom</comment>
        <translation>ν</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <translation>مخطط كوري</translation>
    </message>
    <message>
        <source>K über der Energie Ek in MeV; Messpunkte mit Fehlerbalken: %1</source>
        <translation>المتغير K مقابل الطاقة Ek بوحدة MeV؛ نقاط القياس مع أشرطة الخطأ: %1</translation>
    </message>
    <message>
        <source>; die angepasste Gerade von %1 MeV bis %2 MeV schneidet die Energieachse bei %3.</source>
        <translation>؛ المستقيم الملائم من %1 MeV إلى %2 MeV يقطع محور الطاقة عند %3.</translation>
    </message>
    <message>
        <source>; keine angepasste Gerade.</source>
        <translation>؛ لا يوجد مستقيم ملائم.</translation>
    </message>
    <message>
        <source>Pfeil links und rechts verschieben die untere Grenze des gelb hinterlegten Anpassungsbereichs, mit der Umschalttaste die obere Grenze; mit der Maus lassen sich die Grenzen ziehen.</source>
        <translation>مفتاحا السهم الأيسر والأيمن يحرّكان الحد الأدنى لمجال الملاءمة المظلَّل بالأصفر، ومع مفتاح Shift يحرّكان الحد الأعلى؛ ويمكن أيضًا سحب الحدّين بالفأرة.</translation>
    </message>
    <message>
        <source>Kurie-Diagramm: %1</source>
        <translation>مخطط كوري: %1</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>المصدر X</translation>
    </message>
    <message>
        <source>Für eine Gerade braucht es mindestens zwei Messpunkte mit Zählimpulsen im Anpassungsbereich.</source>
        <translation>يحتاج المستقيم إلى نقطتي قياس على الأقل فيهما نبضات عدّ ضمن مجال الملاءمة.</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> بوحدة MeV</translation>
    </message>
    <message>
        <source>Im Kurie-Diagramm steht über der Energie E nicht die Zählrate N, sondern K = √(N / (p · (E + E₀) · F(E))); dabei ist p = √(E² + 2 · E · E₀) der Impuls in MeV, E₀ = 0,511 MeV die Ruheenergie des Elektrons und F(E) der Fermi-Faktor. Weil das Spektrum N(E) = k · F(E) · (E + E₀) · p · (Emax − E)² ist, bleibt nach dem Teilen und Wurzelziehen K = √k · (Emax − E): eine fallende Gerade. Sie schneidet die Energieachse genau bei der Maximalenergie Emax, die man so auch aus Messpunkten deutlich unterhalb des Endes bestimmen kann.</source>
        <translation>لا يُرسم في مخطط كوري معدل العد N مقابل الطاقة E، بل K = √(N / (p · (E + E₀) · F(E)))‎؛ حيث p = √(E² + 2 · E · E₀)‎ هو الزخم بوحدة MeV، و E₀ = 0.511 MeV طاقة السكون للإلكترون، و F(E)‎ عامل فيرمي. ولأن الطيف هو N(E) = k · F(E) · (E + E₀) · p · (Emax − E)²، يبقى بعد القسمة وأخذ الجذر التربيعي K = √k · (Emax − E)‎: أي مستقيم هابط. وهو يقطع محور الطاقة عند الطاقة العظمى Emax تمامًا، ولذلك يمكن تعيينها حتى من نقاط قياس تقع بوضوح دون نهاية الطيف.</translation>
    </message>
    <message>
        <source>Das Zählrohr zeigt auch ohne Elektronen im Mittel %1 Impulse pro Sekunde an; nahe Emax, wo die wahre Zählrate gegen null geht, überwiegt dieser Sockel, und die Punkte biegen von der Geraden nach oben in einen flachen Ausläufer ab, statt die Achse zu schneiden. Umgekehrt kann der Zähler nie mehr als %2 Impulse pro Sekunde anzeigen: Wo das Spektrum höher wäre, bleiben die Punkte unter der Geraden. Darum wird der Sockel vor dem Wurzelziehen abgezogen, und die Anpassung lässt den Ausläufer und übersteuerte Punkte (ab %3 Impulsen pro Sekunde) aus.</source>
        <translation>حتى من دون إلكترونات يُظهر أنبوب غايغر معدل عدّ متوسطه ‎%1 1/s؛ وقرب Emax، حيث يقترب معدل العد الحقيقي من الصفر، يطغى هذا المستوى الثابت، فتنحني النقاط عن المستقيم إلى الأعلى في ذيل منبسط بدلًا من أن تقطع المحور. وبالعكس لا يستطيع العداد أن يُظهر معدل عدّ يزيد على ‎%2 1/s: فحيث يكون الطيف أعلى من ذلك تبقى النقاط تحت المستقيم. لذلك يُطرح هذا المستوى الثابت قبل أخذ الجذر التربيعي، وتستبعد الملاءمة الذيل والنقاط المشبعة (من ‎%3 1/s فأكثر).</translation>
    </message>
    <message>
        <source>Messpunkte mit N = 0 gehen nicht in die Anpassung ein: Aus null Impulsen folgt weder ein Wert für K noch ein Fehlerbalken. Sie erscheinen als Pfeil nach unten bis zur oberen Grenze, mit der null Impulse noch verträglich sind (90 %).</source>
        <translation>لا تدخل نقاط القياس التي يكون فيها N = 0 في الملاءمة: فالعدد صفر من النبضات لا يعطي قيمة لـ K ولا شريط خطأ. وتظهر هذه النقاط أسهمًا متجهة إلى الأسفل من الحد الأعلى الذي ما يزال متوافقًا مع صفر من النبضات (90 %).</translation>
    </message>
    <message>
        <source>Der Zähler zeigt die Hälfte der Impulse an, die er ausgelöst hat; seine Anzeige N streut deshalb nur um etwa √(N/2) und bei hohen Zählraten noch weniger, nicht um √N. Die Fehlerbalken und die Gewichte der Anpassung folgen dieser Streuung.</source>
        <translation>يعرض العداد نصف النبضات التي أطلقها؛ لذلك تتشتت قراءته N بمقدار ‎√(N/2)‎ تقريبًا فقط، وبأقل من ذلك عند معدلات العد العالية، لا بمقدار ‎√N. وتتبع أشرطة الخطأ وأوزان الملاءمة هذا التشتت.</translation>
    </message>
    <message>
        <source>Weniger als zwei verwendbare Messpunkte im Bereich.</source>
        <translation>أقل من نقطتي قياس صالحتين في المجال.</translation>
    </message>
    <message>
        <source>Alle Messpunkte bei derselben Energie.</source>
        <translation>جميع نقاط القياس عند الطاقة نفسها.</translation>
    </message>
    <message>
        <source>Die Gerade fällt nicht zur Achse ab.</source>
        <translation>المستقيم لا ينحدر نحو المحور.</translation>
    </message>
    <message>
        <source>Ungültige Werte.</source>
        <translation>قيم غير صالحة.</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Auswertung: Kurie-Diagramm</source>
        <translation>التحليل: مخطط كوري</translation>
    </message>
    <message>
        <source>Kurie-Variable: eine Gerade, die bei Emax die Energieachse schneidet</source>
        <translation>متغير كوري: مستقيم يقطع محور الطاقة عند Emax</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>نتيجة الملاءمة</translation>
    </message>
    <message>
        <source>Untere Grenze zu kleineren Energien</source>
        <translation>الحد الأدنى نحو طاقات أصغر</translation>
    </message>
    <message>
        <source>Untere Grenze zu größeren Energien</source>
        <translation>الحد الأدنى نحو طاقات أكبر</translation>
    </message>
    <message>
        <source>Obere Grenze zu kleineren Energien</source>
        <translation>الحد الأعلى نحو طاقات أصغر</translation>
    </message>
    <message>
        <source>Obere Grenze zu größeren Energien</source>
        <translation>الحد الأعلى نحو طاقات أكبر</translation>
    </message>
    <message>
        <source>untere Grenze</source>
        <translation>الحد الأدنى</translation>
    </message>
    <message>
        <source>obere Grenze</source>
        <translation>الحد الأعلى</translation>
    </message>
    <message>
        <source>Standardbereich</source>
        <translation>مجال افتراضي</translation>
    </message>
    <message>
        <source>Den Anpassungsbereich wieder automatisch wählen</source>
        <translation>اختيار مجال الملاءمة تلقائيًا من جديد</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung</source>
        <translation>Emax: لا ملاءمة</translation>
    </message>
    <message>
        <source>Präparat X: Bestimmen Sie es mit der Tabelle unter „Daten“.</source>
        <translation>المصدر X: حدِّد هويته بمساعدة الجدول في «بيانات».</translation>
    </message>
    <message>
        <source>Tabellenwert für %1: Emax = %2 MeV (grüne Marke)</source>
        <translation>القيمة الجدولية للمصدر %1: Emax = %2 MeV (العلامة الخضراء)</translation>
    </message>
    <message>
        <source>Anpassungsbereich: noch keine verwendbaren Messpunkte</source>
        <translation>مجال الملاءمة: لا توجد بعدُ نقاط قياس صالحة</translation>
    </message>
    <message>
        <source>Anpassungsbereich: %1 MeV bis %2 MeV</source>
        <translation>مجال الملاءمة: من %1 MeV إلى %2 MeV</translation>
    </message>
    <message>
        <source>Selbstkontrolle: Ihr Ergebnis prüfen</source>
        <translation>التحقق الذاتي: تحقّق من نتيجتك</translation>
    </message>
    <message>
        <source>Emax in MeV</source>
        <translation>‏Emax بوحدة MeV</translation>
    </message>
    <message>
        <source>Aus Ihrer Anpassung übernommen; Sie können ihn ändern.</source>
        <translation>مأخوذة من ملاءمتك؛ يمكنك تغييرها.</translation>
    </message>
    <message>
        <source>Unsicherheit von Emax in MeV</source>
        <translation>عدم اليقين في Emax بوحدة MeV</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>اعرض الحل</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>النظير:</translation>
    </message>
    <message>
        <source>– bitte wählen –</source>
        <translation>– اختر من فضلك –</translation>
    </message>
    <message>
        <source>Nuklid, das Sie bestimmt haben</source>
        <translation>النظير الذي حدّدته</translation>
    </message>
    <message>
        <source>Wählen Sie das Nuklid, das zu Ihrer Messung passt.</source>
        <translation>اختر النظير الذي يوافق قياسك.</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>Emax und das Nuklid prüfen lassen</source>
        <translation>تحقّق من Emax ومن النظير</translation>
    </message>
    <message>
        <source>Rückmeldung der Selbstkontrolle</source>
        <translation>ردّ التحقق الذاتي</translation>
    </message>
</context>
<context>
    <name>ApparatusDialog</name>
    <message>
        <source>Apparatur</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>ideale Apparatur: jedes Elektron der eingestellten Energie wird gezählt</source>
        <translation>جهاز مثالي: يُعَدّ كل إلكترون له الطاقة المضبوطة</translation>
    </message>
    <message>
        <source>reale Apparatur: wie ein Schulgerät mit Zählrohr</source>
        <translation>جهاز حقيقي: مثل جهاز مدرسي مع أنبوب غايغر</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>الافتراضي: %1</translation>
    </message>
    <message>
        <source>Zählrohrfenster (Glimmer) in mg/cm²</source>
        <translation>نافذة أنبوب غايغر (ميكا) بوحدة mg/cm²</translation>
    </message>
    <message>
        <source>Impulsfenster Δp/p in %</source>
        <translation>نافذة الزخم Δp/p (%)</translation>
    </message>
    <message>
        <source>Totzeit des Zählrohrs in µs</source>
        <translation>الزمن الميت لأنبوب غايغر بوحدة µs</translation>
    </message>
    <message>
        <source>Aktivität des Präparats in kBq</source>
        <translation>نشاط المصدر بوحدة kBq</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>افتراضي</translation>
    </message>
</context>
<context>
    <name>ApparatusSketch</name>
    <message>
        <source>Skizze des Spektrometers</source>
        <translation>رسم تخطيطي للمطياف</translation>
    </message>
    <message>
        <source>Quadratisches Magnetfeld, das in die Zeichenebene hinein zeigt. Unten links das rote Präparat, oben rechts das Zählrohr. Ein gestrichelter Viertelkreis mit dem Radius r = 3 cm führt vom Präparat zum Zählrohr.</source>
        <translation>مجال مغناطيسي مربع الشكل يتجه نحو داخل مستوى الرسم. في أسفل اليسار المصدر الأحمر، وفي أعلى اليمين أنبوب غايغر. ربع دائرة متقطع نصف قطره r = 3 cm يمتد من المصدر إلى أنبوب غايغر.</translation>
    </message>
    <message>
        <source>(homogenes Magnetfeld)</source>
        <translation>(مجال مغناطيسي منتظم)</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>أنبوب غايغر</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Simulation eines Magnetfeld-Betaspektrometers für den Physikunterricht: die Bahnen der Elektronen, ein Zählrohr, Messreihen und ihre Auswertung.</source>
        <translation>محاكاة لمطياف مغناطيسي لأشعة بيتا لدروس الفيزياء: مسارات الإلكترونات، وأنبوب غايغر، وسلاسل القياس وتحليلها.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Mit diesem Präparat beginnen, z. B. P-32 oder Kr-85.</source>
        <translation>البدء بهذا المصدر، مثل P-32 أو Kr-85.</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Mit dieser Stellung des Reglers beginnen (%1 bis %2).</source>
        <translation>البدء بهذا الموضع للمنزلق (من %1 إلى %2).</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>Messzeit in Sekunden: %1 oder %2.</source>
        <translation>زمن القياس بالثواني: %1 أو %2.</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>الثواني</translation>
    </message>
    <message>
        <source>Farben: classic (dunkel, wie gewohnt) oder projector (hell, für den Beamer). Ohne die Angabe gilt die zuletzt gewählte.</source>
        <translation>الألوان: classic (داكنة، كالمعتاد) أو projector (فاتحة، لجهاز العرض). من دون هذا الخيار تُستعمل الألوان المختارة آخر مرة.</translation>
    </message>
    <message>
        <source>Ein Klick für jeden gezählten Impuls: on oder off (aus, wenn nicht angegeben).</source>
        <translation>نقرة لكل نبضة معدودة: on أو off (إيقاف إذا لم يُحدَّد).</translation>
    </message>
    <message>
        <source>Apparatur: ideal (wie gewohnt) oder real (Impulsfenster, Zählrohrfenster, Totzeit, Nullrate einer Schulapparatur).</source>
        <translation>الجهاز: ideal (كالمعتاد) أو real (نافذة الزخم، ونافذة الأنبوب، والزمن الميت، والإشعاع الخلفي لجهاز مدرسي).</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung (.betaspek) öffnen.</source>
        <translation>فتح جلسة محفوظة (‎.betaspek).</translation>
    </message>
    <message>
        <source>[Datei]</source>
        <translation>[ملف]</translation>
    </message>
    <message>
        <source>%1: %2 Mehr mit --help.</source>
        <translation>%1: %2 للمزيد انظر ‎--help.</translation>
    </message>
    <message>
        <source>Nur eine Sitzungsdatei lässt sich öffnen, nicht %1.</source>
        <translation>لا يمكن فتح إلا ملف جلسة واحد، لا %1.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1 (sonst die des Systems).</source>
        <translation>لغة الواجهة: %1 (وإلا فلغة النظام).</translation>
    </message>
    <message>
        <source>Startwert der Zufallszahlen für eine Klasse (1 bis %1 Buchstaben, Ziffern und Bindestriche): Mit demselben Startwert und denselben Schritten zählen alle Programme dieselben Impulse.</source>
        <translation>بذرة الأعداد العشوائية لصفّ دراسي (من 1 إلى %1 من الحروف والأرقام والشَّرطات): بالبذرة نفسها والخطوات نفسها تعدّ كل البرامج النبضات نفسها.</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>البذرة</translation>
    </message>
    <message>
        <source>Diese Bedienelemente sperren, durch Kommas getrennt: %1.</source>
        <translation>اقفل عناصر التحكم هذه، مفصولة بفواصل: %1.</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Diese Teile verbergen, durch Kommas getrennt: %1.</source>
        <translation>أخفِ هذه الأجزاء، مفصولة بفواصل: %1.</translation>
    </message>
    <message>
        <source>Selbstkontrolle bei einer unbekannten Probe: off (keine), 1 oder 2 Versuche (ohne die Angabe 2) oder any (beliebig viele, die Lösung nur auf Wunsch).</source>
        <translation>التحقق الذاتي مع عينة مجهولة: off (بلا تحقق)، أو 1 أو 2 من المحاولات (2 إذا لم يُحدَّد)، أو any (عدد غير محدود، والحل عند الطلب فقط).</translation>
    </message>
</context>
<context>
    <name>CounterClicks</name>
    <message>
        <source>Kein Tonausgabegerät gefunden: Die Klicks des Zählrohrs sind nicht zu hören. Alles andere arbeitet wie sonst.</source>
        <translation>لم يُعثر على جهاز لإخراج الصوت: لن تُسمع نقرات أنبوب غايغر. كل ما عدا ذلك يعمل كالمعتاد.</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <source>Präparat</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Messzeit in s</source>
        <translation>زمن القياس بوحدة s</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>معدل الخلفية بوحدة ‎1/s</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>real: Zählrohrfenster %1 mg/cm², Δp/p %2 %, Totzeit %3 µs, Aktivität %4 kBq</source>
        <translation>حقيقي: نافذة الأنبوب %1 mg/cm²، نافذة الزخم Δp/p %2 %‎، الزمن الميت %3 µs، النشاط %4 kBq</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>القياسات</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>المصدر X</translation>
    </message>
    <message>
        <source>: Messreihe</source>
        <translation>: سلسلة القياسات</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>تاريخ الحفظ</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>سجل القياس</translation>
    </message>
    <message>
        <source>d. MMMM yyyy, HH:mm &apos;Uhr&apos;</source>
        <comment>date and time of the record</comment>
        <translation>d MMMM yyyy، الساعة HH:mm</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>المصدر: %1</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>زمن القياس: %1 s</translation>
    </message>
    <message>
        <source>Nullrate: %1 1/s</source>
        <translation>معدل الخلفية: ‎%1 ‎1/s</translation>
    </message>
    <message>
        <source>Messungen: %1</source>
        <translation>عدد القياسات: %1</translation>
    </message>
    <message>
        <source>Tabellenwert %1 MeV</source>
        <translation>القيمة الجدولية %1 MeV</translation>
    </message>
    <message>
        <source>Anpassung von %1 bis %2 MeV</source>
        <translation>الملاءمة من %1 إلى %2 MeV</translation>
    </message>
    <message>
        <source>Noch keine Messungen.</source>
        <translation>لا توجد قياسات بعد.</translation>
    </message>
    <message>
        <source>… und %1 weitere Messungen (vollständig in der CSV-Datei)</source>
        <translation>… وقياسات أخرى عددها %1 (ملف CSV يحويها كلها)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DataPage</name>
    <message>
        <source>%1, Massenzahl %2, Ordnungszahl %3</source>
        <translation>%1، العدد الكتلي %2، العدد الذري %3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>البيانات</translation>
    </message>
    <message>
        <source>Einige Daten der verwendeten Betastrahler:</source>
        <translation>بعض بيانات باعثات بيتا المستعملة:</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>النظير</translation>
    </message>
    <message>
        <source>Halbwertszeit</source>
        <translation>عمر النصف</translation>
    </message>
    <message>
        <source>Kernmasse des Präparats</source>
        <translation>كتلة نواة النظير</translation>
    </message>
    <message>
        <source>Kernmasse des Tochteratoms</source>
        <translation>كتلة نواة الذرة الوليدة</translation>
    </message>
    <message>
        <source>Masse des Elektrons: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0,000548579909 u</source>
        <translation>كتلة الإلكترون: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0.000548579909 u</translation>
    </message>
    <message>
        <source>1 u = 1,660539040·10&lt;sup&gt;−27&lt;/sup&gt; kg = 931,4940954 MeV/&lt;i&gt;c&lt;/i&gt;&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>1 u = 1.660539040·10&lt;sup&gt;−27&lt;/sup&gt; kg = 931.4940954 MeV/&lt;i&gt;c&lt;/i&gt;&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
</context>
<context>
    <name>FieldPicture</name>
    <message>
        <source>Magnetfeld</source>
        <translation>مجال مغناطيسي</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Datei</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Sitzung öffnen oder speichern, Messreihe als CSV-Tabelle, Diagramm speichern, Drucken</source>
        <translation>فتح جلسة أو حفظها، وحفظ سلسلة القياسات جدولَ CSV، وحفظ المخطط، والطباعة</translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung öffnen: Präparat, Einstellungen und Messreihe</source>
        <translation>فتح جلسة محفوظة: المصدر والإعدادات وسلسلة القياسات</translation>
    </message>
    <message>
        <source>Speichern…</source>
        <translation>حفظ…</translation>
    </message>
    <message>
        <source>Präparat, Einstellungen und Messreihe als Sitzungsdatei speichern</source>
        <translation>حفظ المصدر والإعدادات وسلسلة القياسات في ملف جلسة</translation>
    </message>
    <message>
        <source>Speichern als CSV…</source>
        <translation>حفظ بصيغة CSV…</translation>
    </message>
    <message>
        <source>Die Messreihe als Tabelle für eine Tabellenkalkulation speichern</source>
        <translation>حفظ سلسلة القياسات جدولًا لبرنامج جداول بيانات</translation>
    </message>
    <message>
        <source>Diagramm speichern…</source>
        <translation>حفظ المخطط…</translation>
    </message>
    <message>
        <source>Das Diagramm dieser Seite als Bild (PNG, SVG) oder PDF speichern</source>
        <translation>حفظ مخطط هذه الصفحة صورةً (PNG، SVG) أو ملف PDF</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>Ein Messprotokoll auf einer Seite drucken</source>
        <translation>طباعة سجل القياس على صفحة واحدة</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Simulation für Schulen</source>
        <translation>محاكاة للمدارس</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab، Shift+Tab</translation>
    </message>
    <message>
        <source>zum nächsten, zum vorigen Bedienelement</source>
        <translation>إلى عنصر التحكم التالي، إلى السابق</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>مفتاح المسافة</translation>
    </message>
    <message>
        <source>drückt den Knopf, der den Fokus hat</source>
        <translation>يضغط الزر الذي عليه التركيز</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>مفاتيح الأسهم</translation>
    </message>
    <message>
        <source>wählen Präparat und Messzeit; Regler in kleinen Schritten</source>
        <translation>تختار المصدر وزمن القياس؛ وتحرّك المنزلق بخطوات صغيرة</translation>
    </message>
    <message>
        <source>Bild↑, Bild↓, Pos1, Ende</source>
        <translation>Page Up، Page Down، Home، End</translation>
    </message>
    <message>
        <source>Regler in großen Schritten, an den Anfang, an das Ende</source>
        <translation>المنزلق بخطوات كبيرة، إلى بدايته، إلى نهايته</translation>
    </message>
    <message>
        <source>←, → im Kurie-Diagramm</source>
        <translation>←، → في مخطط كوري</translation>
    </message>
    <message>
        <source>untere Grenze des Bereichs, mit Umschalt die obere</source>
        <translation>الحد الأدنى للمجال، ومع Shift الحد الأعلى</translation>
    </message>
    <message>
        <source>Vollbild ein und aus</source>
        <translation>تشغيل ملء الشاشة وإيقافه</translation>
    </message>
    <message>
        <source>Strg+Plus, Strg+Minus, Strg+0</source>
        <translation>Ctrl+Plus، Ctrl+Minus، Ctrl+0</translation>
    </message>
    <message>
        <source>größer, kleiner, Originalgröße (1:1)</source>
        <translation>تكبير، تصغير، الحجم الأصلي (1:1)</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>لوحة المفاتيح</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Das Energiespektrum eines Betastrahlers</source>
        <translation>طيف الطاقة لباعث بيتا</translation>
    </message>
    <message>
        <source>Das Programm simuliert ein magnetisches Spektrometer, mit dem das Energiespektrum eines Betastrahlers aufgenommen wird. Die Elektronen aus dem Präparat durchlaufen in einem homogenen Magnetfeld einen Viertelkreis mit dem Radius &lt;i&gt;r&lt;/i&gt; = 3 cm und gelangen so in das Zählrohr. Nur Elektronen mit passender Energie treffen das Zählrohr: Mit der Flussdichte &lt;i&gt;B&lt;/i&gt; wählt man also die Energie der gezählten Elektronen. Ihre kinetische Energie ist</source>
        <translation>يحاكي البرنامج مطيافًا مغناطيسيًا يُسجَّل به طيف الطاقة لباعث بيتا. تقطع الإلكترونات الخارجة من المصدر في مجال مغناطيسي منتظم ربعَ دائرة نصف قطرها &lt;i&gt;r&lt;/i&gt; = 3 cm، فتصل بذلك إلى أنبوب غايغر. ولا تصيب أنبوب غايغر إلا الإلكترونات ذات الطاقة المناسبة: فبكثافة الفيض &lt;i&gt;B&lt;/i&gt; تُختار إذن طاقة الإلكترونات المعدودة. وطاقتها الحركية هي</translation>
    </message>
    <message>
        <source>Kinetische Energie der Elektronen, die das Zählrohr erreichen</source>
        <translation>الطاقة الحركية للإلكترونات التي تصل إلى أنبوب غايغر</translation>
    </message>
    <message>
        <source>Für die Zählrate &lt;i&gt;N&lt;/i&gt; bei dieser Energie gilt</source>
        <translation>ويُعطى معدل العد &lt;i&gt;N&lt;/i&gt; عند هذه الطاقة بالعلاقة</translation>
    </message>
    <message>
        <source>Zählrate in Abhängigkeit von der kinetischen Energie</source>
        <translation>معدل العد بدلالة الطاقة الحركية</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>حيث</translation>
    </message>
    <message>
        <source>Fermi-Faktor F und seine Hilfsgröße x</source>
        <translation>عامل فيرمي F والمقدار المساعد x</translation>
    </message>
    <message>
        <source>Geschwindigkeit der Elektronen in Einheiten der Lichtgeschwindigkeit</source>
        <translation>سرعة الإلكترونات منسوبةً إلى سرعة الضوء</translation>
    </message>
    <message>
        <source>Dabei ist &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0,511 MeV die Ruheenergie des Elektrons, &lt;i&gt;e&lt;/i&gt; die Elementarladung, &lt;i&gt;r&lt;/i&gt; = 3 cm der Bahnradius, &lt;i&gt;c&lt;/i&gt; die Lichtgeschwindigkeit und &lt;i&gt;B&lt;/i&gt; die magnetische Flussdichte. &lt;i&gt;Z&lt;/i&gt;′ ist die Kernladungszahl des Tochterkerns, &lt;i&gt;k&lt;/i&gt; berücksichtigt die Aktivität des Präparats, und &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; ist die Maximalenergie der Betastrahlung.</source>
        <translation>وفي هذه العلاقات &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0.511 MeV طاقة السكون للإلكترون، و &lt;i&gt;e&lt;/i&gt; الشحنة الأولية، و &lt;i&gt;r&lt;/i&gt; = 3 cm نصف قطر المسار، و &lt;i&gt;c&lt;/i&gt; سرعة الضوء، و &lt;i&gt;B&lt;/i&gt; كثافة الفيض المغناطيسي. و &lt;i&gt;Z&lt;/i&gt;′‎ هو العدد الذري للنواة الوليدة، و &lt;i&gt;k&lt;/i&gt; يأخذ نشاط المصدر في الحسبان، و &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; هي الطاقة العظمى لأشعة بيتا.</translation>
    </message>
    <message>
        <source>Die berechneten Zählraten werden zufällig gestreut, wie bei einer echten Messung. Eine Nullrate (Untergrund) wird nicht berücksichtigt.</source>
        <translation>تتشتت معدلات العد المحسوبة عشوائيًا كما في قياس حقيقي. ولا يؤخذ الإشعاع الخلفي في الحسبان.</translation>
    </message>
</context>
<context>
    <name>LabTools</name>
    <message>
        <source>Automatische Messreihe und Nullrate</source>
        <translation>سلسلة قياسات تلقائية والإشعاع الخلفي</translation>
    </message>
    <message>
        <source>Automatische Messreihe:</source>
        <translation>قياس تلقائي:</translation>
    </message>
    <message>
        <source>Stellung von</source>
        <translation>من الموضع</translation>
    </message>
    <message>
        <source>Messreihe ab Stellung</source>
        <translation>سلسلة القياسات من الموضع</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Messreihe bis Stellung</source>
        <translation>سلسلة القياسات حتى الموضع</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>خطوة</translation>
    </message>
    <message>
        <source>Schrittweite der Stellung</source>
        <translation>الخطوة بين المواضع</translation>
    </message>
    <message>
        <source>%1 s je Punkt</source>
        <translation>%1 s لكل نقطة</translation>
    </message>
    <message>
        <source>Messzeit je Punkt</source>
        <translation>زمن القياس لكل نقطة</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>زمن حقيقي</translation>
    </message>
    <message>
        <source>Zeitraffer</source>
        <translation>سريع</translation>
    </message>
    <message>
        <source>Tempo der Messreihe</source>
        <translation>سرعة سلسلة القياسات</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Automatische Messreihe starten</source>
        <translation>بدء سلسلة القياسات التلقائية</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Nach dem laufenden Punkt aufhören</source>
        <translation>التوقف بعد النقطة الجارية</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Sofort aufhören; der angefangene Punkt wird verworfen</source>
        <translation>التوقف فورًا؛ وتُهمَل النقطة التي بدأ قياسها</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>إشعاع خلفي</translation>
    </message>
    <message>
        <source>Nullrate einschalten</source>
        <translation>تشغيل الإشعاع الخلفي</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>معدل الخلفية بوحدة ‎1/s</translation>
    </message>
    <message>
        <source>Nullrate messen</source>
        <translation>قياس الخلفية</translation>
    </message>
    <message>
        <source>Ohne Präparat messen: nur die Nullrate, als eigene Zeile</source>
        <translation>القياس من دون مصدر: الإشعاع الخلفي وحده، في سطر مستقل</translation>
    </message>
    <message>
        <source>für</source>
        <translation>لمدة</translation>
    </message>
    <message>
        <source>Dauer der Nullratenmessung in s</source>
        <translation>مدة قياس الإشعاع الخلفي بوحدة s</translation>
    </message>
    <message>
        <source>Flussdichte B von %1 T bis %2 T</source>
        <translation>كثافة الفيض B من %1 T إلى %2 T</translation>
    </message>
    <message>
        <source>Punkt %1 von %2</source>
        <translation>النقطة %1 من %2</translation>
    </message>
    <message>
        <source>%1 Punkte gemessen</source>
        <translation>عدد النقاط المقيسة: %1</translation>
    </message>
</context>
<context>
    <name>LessonHandout</name>
    <message>
        <source>Präparat</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>المجال المغناطيسي</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>زمن القياس</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>منحنى النموذج</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>الطيف في صفحة المعلومات</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>بيانات</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>سلسلة قياسات تلقائية</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>قياسات</translation>
    </message>
    <message>
        <source>Bestimmen Sie Emax der unbekannten Probe X und identifizieren Sie das Nuklid.</source>
        <translation>حدِّدوا Emax للمصدر المجهول X وتعرَّفوا على النويدة.</translation>
    </message>
    <message>
        <source>Messen Sie das Betaspektrum von %1 und bestimmen Sie daraus die Maximalenergie Emax.</source>
        <translation>قيسوا طيف بيتا للمصدر %1 وحدِّدوا منه الطاقة القصوى Emax.</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>المصدر: %1</translation>
    </message>
    <message>
        <source>unbekannte Probe X</source>
        <translation>المصدر المجهول X</translation>
    </message>
    <message>
        <source>Magnetfeld: Stellung %1 von 3200</source>
        <translation>المجال المغناطيسي: الموضع %1 من 3200</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>زمن القياس: ‎%1 s</translation>
    </message>
    <message>
        <source>Seite beim Start: %1</source>
        <translation>الصفحة عند البدء: %1</translation>
    </message>
    <message>
        <source>Sprache: %1</source>
        <translation>اللغة: %1</translation>
    </message>
    <message>
        <source>Apparatur: %1</source>
        <translation>الجهاز: %1</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>جهاز مدرسي حقيقي</translation>
    </message>
    <message>
        <source>ideale Apparatur</source>
        <translation>جهاز مثالي</translation>
    </message>
    <message>
        <source>Farben: %1</source>
        <translation>الألوان: %1</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>جهاز العرض (فاتحة)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>كلاسيكية</translation>
    </message>
    <message>
        <source>Ton: %1</source>
        <translation>الصوت: %1</translation>
    </message>
    <message>
        <source>an</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>Startwert der Klasse: %1</source>
        <translation>بذرة الصف: %1</translation>
    </message>
    <message>
        <source>Gesperrt: %1</source>
        <translation>مقفل: %1</translation>
    </message>
    <message>
        <source>Ausgeblendet: %1</source>
        <translation>مخفي: %1</translation>
    </message>
    <message>
        <source>Betaspektrometer: Aufgabe für die Stunde</source>
        <translation>مطياف بيتا: مهمة الحصة</translation>
    </message>
</context>
<context>
    <name>LessonLocks</name>
    <message>
        <source>Für diese Unterrichtsstunde von der Lehrkraft festgelegt.</source>
        <translation>حدّده المعلّم لهذه الحصة.</translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>Das Präparat „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>لا يوجد مصدر «%1»؛ الممكن: %2.</translation>
    </message>
    <message>
        <source>Die Stellung „%1“ gibt es nicht; möglich sind ganze Zahlen von %2 bis %3.</source>
        <translation>لا يوجد موضع «%1»؛ الممكن أعداد صحيحة من %2 إلى %3.</translation>
    </message>
    <message>
        <source>Die Messzeit „%1“ gibt es nicht; möglich sind %2 (Sekunden).</source>
        <translation>لا يوجد زمن قياس «%1»؛ الممكن: %2 (بالثواني).</translation>
    </message>
    <message>
        <source>Die Seite „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>لا توجد صفحة «%1»؛ الممكن: %2.</translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ ist ungültig.</source>
        <translation>رمز المهمة «%1» غير صالح.</translation>
    </message>
    <message>
        <source>Die Farben „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>لا توجد ألوان «%1»؛ الممكن: %2.</translation>
    </message>
    <message>
        <source>Der Ton „%1“ geht nicht; möglich sind %2.</source>
        <translation>الصوت «%1» غير ممكن؛ الممكن: %2.</translation>
    </message>
    <message>
        <source>Die Apparatur „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>لا يوجد جهاز «%1»؛ الممكن: %2.</translation>
    </message>
    <message>
        <source>Nicht verwendet (unbekannt oder ungültig): %1</source>
        <translation>لم يُستعمل (غير معروف أو غير صالح): %1</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>لا توجد لغة باسم “%1”؛ اللغات المتاحة: %2.</translation>
    </message>
    <message>
        <source>Den Startwert „%1“ gibt es nicht; möglich sind 1 bis %2 Buchstaben, Ziffern und Bindestriche.</source>
        <translation>البذرة «%1» غير ممكنة؛ الممكن: من 1 إلى %2 من الحروف والأرقام والشَّرطات.</translation>
    </message>
    <message>
        <source>Die Sperre „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>لا يوجد قفل «%1»؛ الممكن: %2.</translation>
    </message>
    <message>
        <source>Den Teil „%1“ gibt es nicht; verbergen lassen sich %2.</source>
        <translation>لا يوجد جزء «%1»؛ يمكن إخفاء: %2.</translation>
    </message>
    <message>
        <source>Die Selbstkontrolle „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>لا يوجد تحقق ذاتي «%1»؛ الممكن: %2.</translation>
    </message>
</context>
<context>
    <name>Nuclide</name>
    <message>
        <source>Tritium (H-3)</source>
        <translation>تريتيوم H-3</translation>
    </message>
    <message>
        <source>12 Jahre 120 Tage</source>
        <translation>12 سنة و120 يومًا</translation>
    </message>
    <message>
        <source>Kohlenstoff (C-14)</source>
        <translation>كربون C-14</translation>
    </message>
    <message>
        <source>5730 Jahre</source>
        <translation>5730 سنة</translation>
    </message>
    <message>
        <source>Phosphor (P-32)</source>
        <translation>فوسفور P-32</translation>
    </message>
    <message>
        <source>14 Tage 6 Stunden</source>
        <translation>14 يومًا و6 ساعات</translation>
    </message>
    <message>
        <source>Krypton (Kr-85)</source>
        <translation>كريبتون Kr-85</translation>
    </message>
    <message>
        <source>10 Jahre 264 Tage</source>
        <translation>10 سنوات و264 يومًا</translation>
    </message>
    <message>
        <source>Argon (Ar-42)</source>
        <translation>أرغون Ar-42</translation>
    </message>
    <message>
        <source>32 Jahre 328 Tage</source>
        <translation>32 سنة و328 يومًا</translation>
    </message>
    <message>
        <source>Argon (Ar-41)</source>
        <translation>أرغون Ar-41</translation>
    </message>
    <message>
        <source>1 Stunde 49,7 Min.</source>
        <translation>ساعة واحدة و49.7 دقيقة</translation>
    </message>
    <message>
        <source>Jod (I-131)</source>
        <translation>يود I-131</translation>
    </message>
    <message>
        <source>8 Tage 36 Minuten</source>
        <translation>8 أيام و36 دقيقة</translation>
    </message>
    <message>
        <source>Cäsium (Cs-137)</source>
        <translation>سيزيوم Cs-137</translation>
    </message>
    <message>
        <source>30 Jahre 29 Tage</source>
        <translation>30 سنة و29 يومًا</translation>
    </message>
    <message>
        <source>Yttrium (Y-90)</source>
        <translation>إتريوم Y-90</translation>
    </message>
    <message>
        <source>Blei (Pb-210)</source>
        <translation>رصاص-210</translation>
    </message>
    <message>
        <source>22 Jahre</source>
        <translation>22 سنة</translation>
    </message>
    <message>
        <source>2 Tage 16,1 Stunden</source>
        <translation>يومان و16.1 ساعة</translation>
    </message>
</context>
<context>
    <name>SelfCheck</name>
    <message>
        <source>Geben Sie Emax und seine Unsicherheit als positive Zahlen in MeV ein; dieser Versuch zählt nicht.</source>
        <translation>أدخل Emax وعدم اليقين فيه عددين موجبين بوحدة MeV؛ لا تُحتسب هذه المحاولة.</translation>
    </message>
    <message>
        <source>Richtig: Emax passt, und das Nuklid stimmt.</source>
        <translation>صحيح: Emax متوافق، والنظير صحيح.</translation>
    </message>
    <message>
        <source>Emax passt, aber prüfen Sie die Tabelle auf Daten noch einmal.</source>
        <translation>‏Emax متوافق، لكن راجع الجدول في «البيانات» مرة أخرى.</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber Emax liegt weiter als zwei Unsicherheiten vom richtigen Wert entfernt. Prüfen Sie den Anpassungsbereich.</source>
        <translation>النظير صحيح، لكن Emax يبعد عن القيمة الصحيحة أكثر من مرتين من عدم اليقين. راجع مجال الملاءمة.</translation>
    </message>
    <message>
        <source>Weder Emax noch das Nuklid passen. Prüfen Sie den Anpassungsbereich und die Tabelle auf Daten.</source>
        <translation>لا Emax ولا النظير متوافقان. راجع مجال الملاءمة والجدول في «البيانات».</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber die Unsicherheit ist größer als 10 % von Emax. Messen Sie genauer, etwa mit mehr Punkten oder längerer Messzeit.</source>
        <translation>النظير صحيح، لكن عدم اليقين أكبر من ‎10 % من Emax. قِس بدقة أكبر، مثلًا بنقاط أكثر أو بزمن قياس أطول.</translation>
    </message>
    <message>
        <source>Die Unsicherheit ist größer als 10 % von Emax, und das Nuklid stimmt nicht. Messen Sie genauer und prüfen Sie die Tabelle auf Daten.</source>
        <translation>عدم اليقين أكبر من ‎10 % من Emax، والنظير غير صحيح. قِس بدقة أكبر وراجع الجدول في «البيانات».</translation>
    </message>
    <message>
        <source>Versuche übrig: %1</source>
        <translation>المحاولات المتبقية: %1</translation>
    </message>
    <message>
        <source>Versuche: beliebig viele</source>
        <translation>المحاولات: غير محدودة</translation>
    </message>
    <message>
        <source>Lösung: %1, Emax = %2 MeV</source>
        <translation>الحل: %1‏، Emax = %2 MeV</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Versuche</source>
        <translation>التحقق الذاتي، المحاولات</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1 (beliebig viele)</source>
        <translation>%1 (غير محدودة)</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Emax</source>
        <translation>التحقق الذاتي، Emax</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Nuklid</source>
        <translation>التحقق الذاتي، النظير</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Ergebnis</source>
        <translation>التحقق الذاتي، النتيجة</translation>
    </message>
    <message>
        <source>noch nicht geprüft</source>
        <translation>لم يُتحقَّق بعد</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Lösung gezeigt</source>
        <translation>التحقق الذاتي، الحل المعروض</translation>
    </message>
</context>
<context>
    <name>SeriesPage</name>
    <message>
        <source>Diagramm der Messreihe</source>
        <translation>مخطط سلسلة القياسات</translation>
    </message>
    <message>
        <source>Gemessene Zählrate N/t mit Fehlerbalken über der Energie Ek in MeV für das gewählte Präparat (Messpunkte: %1) und als Kurve die vom Modell erwartete Zählrate.</source>
        <translation>معدل العد المقيس N/t مع أشرطة الخطأ مقابل الطاقة Ek بوحدة MeV للمصدر المختار (نقاط القياس: %1)، ومنحنى معدل العد الذي يتوقعه النموذج.</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>المصدر X</translation>
    </message>
    <message>
        <source>Zählrate ohne Nullrate in 1/s</source>
        <translation>معدل العد دون الخلفية بوحدة ‎1/s</translation>
    </message>
    <message>
        <source>Zählrate in 1/s</source>
        <translation>معدل العد بوحدة ‎1/s</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> بوحدة MeV</translation>
    </message>
    <message>
        <source>erwartet (Modell)</source>
        <translation>متوقَّع (النموذج)</translation>
    </message>
    <message>
        <source>gemessen minus Nullrate, mit Fehler</source>
        <translation>مقيس ناقص الخلفية، مع الخطأ</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t = √N/t</source>
        <translation>مقيس، الخطأ ΔN/t = √N/t</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t ≈ √(N/2)/t</source>
        <translation>مقيس، الخطأ ΔN/t ≈ √(N/2)/t</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>B in T</source>
        <translation>B بـ T</translation>
    </message>
    <message>
        <source>Ek in MeV</source>
        <translation>Ek بـ MeV</translation>
    </message>
    <message>
        <source>t in s</source>
        <translation>t بـ s</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>N/t in 1/s</source>
        <translation>N/t بـ ‎1/s</translation>
    </message>
    <message>
        <source>ΔN/t in 1/s</source>
        <translation>ΔN/t بـ ‎1/s</translation>
    </message>
    <message>
        <source>netto in 1/s</source>
        <translation>الصافي بـ ‎1/s</translation>
    </message>
    <message>
        <source>Δnetto in 1/s</source>
        <translation>Δالصافي بـ ‎1/s</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>سلسلة القياسات</translation>
    </message>
    <message>
        <source>Jede Messung, die bis zum Ende der Messzeit läuft, kommt als neue Zeile hinzu. Die Messreihe gilt nur, solange das Programm läuft.</source>
        <translation>كل قياس يستمر حتى نهاية زمن القياس يُضاف سطرًا جديدًا. ولا تبقى سلسلة القياسات إلا ما دام البرنامج يعمل.</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>جدول سلسلة القياسات</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Messreihe als Tabelle in die Zwischenablage kopieren</source>
        <translation>نسخ سلسلة القياسات جدولًا إلى الحافظة</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen</source>
        <translation>حذف جميع قياسات السلسلة</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Kurie-Diagramm und Maximalenergie aus den Messungen des gewählten Präparats</source>
        <translation>مخطط كوري والطاقة العظمى من قياسات المصدر المختار</translation>
    </message>
    <message>
        <source>Messreihe löschen</source>
        <translation>مسح سلسلة القياسات</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen?</source>
        <translation>حذف جميع قياسات السلسلة؟</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SpectrumPlot</name>
    <message>
        <source>Energiespektrum des gewählten Präparats</source>
        <translation>طيف الطاقة للمصدر المختار</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt.</source>
        <translation>المصدر مجهول: لذلك لا يُعرض طيفه هنا.</translation>
    </message>
    <message>
        <source>Diagramm: Zählrate N über der kinetischen Energie Ek in MeV für %1, von 0 bis Emax = %2 MeV.</source>
        <translation>مخطط: معدل العد N مقابل الطاقة الحركية Ek بوحدة MeV للمصدر %1، من 0 حتى Emax = %2 MeV.</translation>
    </message>
    <message>
        <source>Spektrum des Präparats X</source>
        <translation>طيف المصدر X</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt. Nehmen Sie es mit der Messreihe auf.</source>
        <translation>المصدر مجهول: لذلك لا يُعرض طيفه هنا. سجّله بسلسلة قياسات.</translation>
    </message>
    <message>
        <source>Spektrum von %1</source>
        <translation>طيف %1</translation>
    </message>
    <message>
        <source>Spektrum des Präparats</source>
        <translation>طيف المصدر</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> بوحدة MeV</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Magnetfeldspektrometer für Betastrahlung</source>
        <translation>مطياف مغناطيسي لأشعة بيتا</translation>
    </message>
    <message>
        <source>Bedienung für Bildschirmleser</source>
        <translation>عناصر التحكم لقارئ الشاشة</translation>
    </message>
    <message>
        <source>Magnetische Flussdichte</source>
        <translation>كثافة الفيض المغناطيسي</translation>
    </message>
    <message>
        <source>Präparate</source>
        <translation>المصادر</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>جدول سلسلة القياسات</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>نتيجة الملاءمة</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <comment>file name of the saved plot</comment>
        <translation>سلسلة-القياسات</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <comment>file name of the saved plot</comment>
        <translation>مخطط-كوري</translation>
    </message>
    <message>
        <source>Vollbild ein/aus</source>
        <translation>تبديل ملء الشاشة</translation>
    </message>
    <message>
        <source>Originalgröße (1:1)</source>
        <translation>الحجم الأصلي (1:1)</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Projektorfarben (hell)</source>
        <translation>ألوان جهاز العرض (فاتحة)</translation>
    </message>
    <message>
        <source>Ton: Klicks des Zählrohrs</source>
        <translation>الصوت: نقرات أنبوب غايغر</translation>
    </message>
    <message>
        <source>Apparatur …</source>
        <translation>الجهاز …</translation>
    </message>
    <message>
        <source>Präparat aufdecken</source>
        <translation>كشف المصدر</translation>
    </message>
    <message>
        <source>Das unbekannte Präparat jetzt aufdecken?</source>
        <translation>كشف المصدر المجهول الآن؟</translation>
    </message>
    <message>
        <source>Aufdecken</source>
        <translation>كشف</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Präparat aufgedeckt</source>
        <translation>تم كشف المصدر</translation>
    </message>
    <message>
        <source>Das Präparat X ist %1.</source>
        <translation>المصدر X هو %1.</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>منطقة العمل</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>الكاشف</translation>
    </message>
    <message>
        <source>Zählrohröffnung</source>
        <translation>نافذة أنبوب غايغر</translation>
    </message>
    <message>
        <source>Zähldraht</source>
        <translation>سلك العد</translation>
    </message>
    <message>
        <source>Leitung zum Zähler</source>
        <translation>سلك التوصيل إلى العداد</translation>
    </message>
    <message>
        <source>Leitung zur Feldregelung</source>
        <translation>سلك التوصيل إلى ضبط المجال</translation>
    </message>
    <message>
        <source>reale Apparatur</source>
        <translation>جهاز حقيقي</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Präparathalter</source>
        <translation>حامل المصدر</translation>
    </message>
    <message>
        <source>Leitung zur Präparatwahl</source>
        <translation>سلك التوصيل إلى اختيار المصدر</translation>
    </message>
    <message>
        <source>Rahmen der Schaltflächen</source>
        <translation>إطار الأزرار</translation>
    </message>
    <message>
        <source>linker Spaltblock</source>
        <translation>كتلة الشق اليسرى</translation>
    </message>
    <message>
        <source>rechter Spaltblock</source>
        <translation>كتلة الشق اليمنى</translation>
    </message>
    <message>
        <source>Umriss des Präparathalters</source>
        <translation>محيط حامل المصدر</translation>
    </message>
    <message>
        <source>Umriss des Zählrohrs</source>
        <translation>محيط أنبوب غايغر</translation>
    </message>
    <message>
        <source>Argon-42</source>
        <translation>أرغون-42</translation>
    </message>
    <message>
        <source>Phosphor-32</source>
        <translation>فوسفور-32</translation>
    </message>
    <message>
        <source>Tritium</source>
        <translation>تريتيوم</translation>
    </message>
    <message>
        <source>Krypton-85</source>
        <translation>كريبتون-85</translation>
    </message>
    <message>
        <source>Kohlenstoff-14</source>
        <translation>كربون-14</translation>
    </message>
    <message>
        <source>Argon-41</source>
        <translation>أرغون-41</translation>
    </message>
    <message>
        <source>Jod-131</source>
        <translation>يود-131</translation>
    </message>
    <message>
        <source>Cäsium-137</source>
        <translation>سيزيوم-137</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>مجال مغناطيسي</translation>
    </message>
    <message>
        <source>Elektronenbahnen im Magnetfeld</source>
        <translation>مسارات الإلكترونات في المجال المغناطيسي</translation>
    </message>
    <message>
        <source>Yttrium-90</source>
        <translation>إتريوم-90</translation>
    </message>
    <message>
        <source>Blei-210</source>
        <translation>رصاص-210</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat X</source>
        <translation>المصدر المجهول X</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>العداد</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>إطار</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>الزمن</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>تصفير</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>تقدم القياس</translation>
    </message>
    <message>
        <source>Messdauer</source>
        <translation>الزمن المنقضي</translation>
    </message>
    <message>
        <source>Zählrate</source>
        <translation>معدل العد</translation>
    </message>
    <message>
        <source>Energie am Zählrohr</source>
        <translation>الطاقة عند أنبوب غايغر</translation>
    </message>
    <message>
        <source>Regelung des Magnetfeldes</source>
        <translation>ضبط المجال المغناطيسي</translation>
    </message>
    <message>
        <source>       Regelung des Magnetfeldes  </source>
        <translation>       ضبط المجال المغناطيسي  </translation>
    </message>
    <message>
        <source>magnetische Flußdichte (Tesla)</source>
        <translation>كثافة الفيض المغناطيسي (تسلا)</translation>
    </message>
    <message>
        <source>magnetische Flussdichte in Tesla</source>
        <translation>كثافة الفيض المغناطيسي بوحدة تسلا</translation>
    </message>
    <message>
        <source>Stärke des Magnetfeldes</source>
        <translation>شدة المجال المغناطيسي</translation>
    </message>
    <message>
        <source>      Präparate   </source>
        <translation>      المصادر   </translation>
    </message>
    <message>
        <source>reine Beta-Strahler</source>
        <translation>باعثات بيتا نقية</translation>
    </message>
    <message>
        <source>Beta-Gamma-Strahler</source>
        <translation>باعثات بيتا وغاما</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>خط فاصل</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>بيانات</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>قياسات</translation>
    </message>
    <message>
        <source>Unterlage</source>
        <translation>لوحة</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>schließen</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Sitzung öffnen</source>
        <translation>فتح جلسة</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1);;Alle Dateien (*)</source>
        <translation>الجلسات (*.%1);;جميع الملفات (*)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Messprotokoll drucken</source>
        <translation>طباعة سجل القياس</translation>
    </message>
    <message>
        <source>

Die Messreihe und die Einstellungen bleiben, wie sie waren.</source>
        <translation>

تبقى سلسلة القياسات والإعدادات كما كانت.</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ ersetzt die Messreihe, die jetzt %2 Messungen hat. Wer sie behalten will, speichert sie vorher.</source>
        <translation>ستحلّ الجلسة من «%1» محلّ سلسلة القياسات، وعدد قياساتها الآن %2. للاحتفاظ بها احفظها أولًا.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht speichern. %2</source>
        <translation>تعذّر حفظ الملف «%1». %2</translation>
    </message>
    <message>
        <source>Messreihe.%1</source>
        <comment>file name</comment>
        <translation>سلسلة-القياسات.%1</translation>
    </message>
    <message>
        <source>Sitzung speichern</source>
        <translation>حفظ الجلسة</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1)</source>
        <translation>الجلسات (*.%1)</translation>
    </message>
    <message>
        <source>Messreihe als CSV speichern</source>
        <translation>حفظ سلسلة القياسات بصيغة CSV</translation>
    </message>
    <message>
        <source>Messreihe.csv</source>
        <comment>file name</comment>
        <translation>سلسلة-القياسات.csv</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>جداول CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>رسم SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>حفظ المخطط</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>سجل القياس</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>تعذّر الوصول إلى الطابعة.</translation>
    </message>
    <message>
        <source>Messprotokoll speichern</source>
        <translation>حفظ سجل القياس</translation>
    </message>
    <message>
        <source>Messprotokoll.pdf</source>
        <comment>file name</comment>
        <translation>سجل-القياس.pdf</translation>
    </message>
    <message>
        <source>Elektronenbahnen des unbekannten Präparats X bei B = %1 T</source>
        <translation>مسارات الإلكترونات للمصدر المجهول X عند B = %1 T</translation>
    </message>
    <message>
        <source>Elektronenbahnen von %1 bis Emax = %2 MeV bei B = %3 T</source>
        <translation>مسارات إلكترونات %1 حتى Emax = %2 MeV عند B = %3 T</translation>
    </message>
    <message>
        <source>; das Zählrohr wird erreicht, von Elektronen mit %1 MeV.</source>
        <translation>؛ تصل إلى أنبوب غايغر إلكترونات طاقتها %1 MeV.</translation>
    </message>
    <message>
        <source>; das Zählrohr wird nicht erreicht (dafür bräuchten die Elektronen %1 MeV).</source>
        <translation>؛ لا تصل الإلكترونات إلى أنبوب غايغر (يلزم لذلك إلكترونات طاقتها %1 MeV).</translation>
    </message>
    <message>
        <source>B = %1 T, Ek = %2 MeV</source>
        <translation>B = %1 T، Ek = %2 MeV</translation>
    </message>
    <message>
        <source>Messung beendet: %1 Impulse in %2</source>
        <translation>انتهى القياس: عدد النبضات %1 في %2</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ weicht von dem ab, was die Lehrkraft für diese Unterrichtsstunde festgelegt hat (Präparat, Magnetfeld, Messzeit oder Apparatur).</source>
        <translation>الجلسة في «%1» تختلف عمّا حدّده المعلّم لهذه الحصة (المصدر المشع، المجال المغناطيسي، زمن القياس أو الجهاز).</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten …</source>
        <translation>تحضير الحصة …</translation>
    </message>
</context>
<context>
    <name>UnknownSampleDialog</name>
    <message>
        <source>zufällig</source>
        <translation>عشوائيًا</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat</source>
        <translation>مصدر مجهول</translation>
    </message>
    <message>
        <source>Welches Präparat sollen die Schülerinnen und Schüler bestimmen?
Es erscheint überall nur als „X“, bis Sie es aufdecken: Strg+Umschalt+U,
oder lange auf „Präparate“ drücken (mit der Maus: dort rechts klicken).</source>
        <translation>أي مصدر ينبغي أن يحدده الطلبة؟
يظهر في كل مكان باسم «X» فقط إلى أن تكشفه: Ctrl+Shift+U،
أو بالضغط المطوَّل على «المصادر» (بالفأرة: انقر هناك بالزر الأيمن).</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe kopieren</source>
        <translation>نسخ رابط هذه المهمة</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe (kopiert):</source>
        <translation>رابط هذه المهمة (تم نسخه):</translation>
    </message>
</context>
<context>
    <name>lab</name>
    <message>
        <source>K in 1/(MeV·√s)</source>
        <translation>K بوحدة ‎1/(MeV·√s)</translation>
    </message>
    <message>
        <source>ΔK in 1/(MeV·√s)</source>
        <translation>ΔK بوحدة ‎1/(MeV·√s)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (weniger als zwei verwendbare Messpunkte im Bereich)</source>
        <translation>Emax: لا ملاءمة (أقل من نقطتي قياس صالحتين في المجال)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (alle Messpunkte bei derselben Energie)</source>
        <translation>Emax: لا ملاءمة (جميع نقاط القياس عند الطاقة نفسها)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (die Gerade fällt nicht zur Achse ab)</source>
        <translation>Emax: لا ملاءمة (المستقيم لا ينحدر نحو المحور)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (ungültige Werte)</source>
        <translation>Emax: لا ملاءمة (قيم غير صالحة)</translation>
    </message>
</context>
<context>
    <name>lesson::LessonPage</name>
    <message>
        <source>Präparat</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>المجال المغناطيسي</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>زمن القياس</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>الألوان</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>التحليل</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>منحنى النموذج</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>الطيف في صفحة المعلومات</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>بيانات</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>سلسلة قياسات تلقائية</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>قياسات</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten</source>
        <translation>تحضير الحصة</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Präparat:</source>
        <translation>المصدر:</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>النويدة:</translation>
    </message>
    <message>
        <source>Magnetfeld (Stellung):</source>
        <translation>المجال المغناطيسي (الموضع):</translation>
    </message>
    <message>
        <source>Messzeit:</source>
        <translation>زمن القياس:</translation>
    </message>
    <message>
        <source>Seite beim Start:</source>
        <translation>الصفحة عند البدء:</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>الألوان:</translation>
    </message>
    <message>
        <source>Ton:</source>
        <translation>الصوت:</translation>
    </message>
    <message>
        <source>Apparatur:</source>
        <translation>الجهاز:</translation>
    </message>
    <message>
        <source>Startwert der Klasse:</source>
        <translation>بذرة الصف:</translation>
    </message>
    <message>
        <source>wie das Gerät eingestellt ist</source>
        <translation>حسب إعداد الجهاز</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (gewählt)</source>
        <translation>كمصدر مجهول X (مختار)</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (zufällig)</source>
        <translation>كمصدر مجهول X (عشوائي)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>‎%1 s</translation>
    </message>
    <message>
        <source>keine (die Apparatur)</source>
        <translation>لا شيء (الجهاز)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>كلاسيكية</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>جهاز العرض (فاتحة)</translation>
    </message>
    <message>
        <source>Klicks des Zählrohrs</source>
        <translation>نقرات أنبوب غايغر</translation>
    </message>
    <message>
        <source>ideal</source>
        <translation>مثالي</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>جهاز مدرسي حقيقي</translation>
    </message>
    <message>
        <source>ohne: jedes Gerät zieht anders</source>
        <translation>بدون: كل جهاز يسحب بشكل مختلف</translation>
    </message>
    <message>
        <source>Neuer Startwert</source>
        <translation>بذرة جديدة</translation>
    </message>
    <message>
        <source>Sperren (die Klasse kann es nicht ändern)</source>
        <translation>قفل (لا يستطيع الصف تغييره)</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Adresse des Programms an der Schule:</source>
        <translation>عنوان البرنامج في المدرسة:</translation>
    </message>
    <message>
        <source>Adresse des Programms:</source>
        <translation>عنوان البرنامج:</translation>
    </message>
    <message>
        <source>Link zur Stunde:</source>
        <translation>رابط الحصة:</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>QR-Code des Links</source>
        <translation>رمز QR للرابط</translation>
    </message>
    <message>
        <source>QR-Code speichern …</source>
        <translation>حفظ رمز QR …</translation>
    </message>
    <message>
        <source>Handzettel als PDF …</source>
        <translation>ورقة التوزيع بصيغة PDF …</translation>
    </message>
    <message>
        <source>Handzettel drucken …</source>
        <translation>طباعة ورقة التوزيع …</translation>
    </message>
    <message>
        <source>Sitzungsdatei …</source>
        <translation>ملف الجلسة …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>QR-Code speichern</source>
        <translation>حفظ رمز QR</translation>
    </message>
    <message>
        <source>QR-Code.png</source>
        <comment>file name</comment>
        <translation>ν</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>رسم SVG (*.svg)</translation>
    </message>
    <message>
        <source>Handzettel speichern</source>
        <translation>حفظ ورقة التوزيع</translation>
    </message>
    <message>
        <source>Handzettel.pdf</source>
        <comment>file name</comment>
        <translation>ورقة-التوزيع.pdf</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>مستند PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Handzettel</source>
        <translation>ورقة التوزيع</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>تعذّر الوصول إلى الطابعة.</translation>
    </message>
    <message>
        <source>Sitzungsdatei speichern</source>
        <translation>حفظ ملف الجلسة</translation>
    </message>
    <message>
        <source>Unterrichtsstunde.betaspek</source>
        <comment>file name</comment>
        <translation>الحصة.betaspek</translation>
    </message>
    <message>
        <source>Sitzungen (*.betaspek)</source>
        <translation>الجلسات (*.betaspek)</translation>
    </message>
    <message>
        <source>Als eine Datei …</source>
        <translation>كملف واحد …</translation>
    </message>
    <message>
        <source>Selbstkontrolle:</source>
        <translation>التحقق الذاتي:</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>1 Versuch</source>
        <translation>محاولة واحدة</translation>
    </message>
    <message>
        <source>2 Versuche</source>
        <translation>محاولتان</translation>
    </message>
    <message>
        <source>beliebig viele, Lösung auf Wunsch</source>
        <translation>أي عدد، والحل عند الطلب</translation>
    </message>
    <message>
        <source>QR-Code groß zeigen</source>
        <translation>عرض رمز QR بحجم كبير</translation>
    </message>
    <message>
        <source>bekannt, wie gewählt</source>
        <translation>معروف، كما اختير</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): das Programm braucht eine grafische Oberfläche.</source>
        <translation>لم يُعثر على شاشة (DISPLAY غير مضبوط): يحتاج البرنامج إلى واجهة رسومية.</translation>
    </message>
    <message>
        <source>Kein Bildschirm erreichbar (DISPLAY=%1): das Programm braucht eine grafische Oberfläche.</source>
        <translation>لا يمكن الوصول إلى الشاشة (DISPLAY=%1): يحتاج البرنامج إلى واجهة رسومية.</translation>
    </message>
</context>
<context>
    <name>sessionio</name>
    <message>
        <source>de_DE</source>
        <comment>locale of the numbers in the messages</comment>
        <translation>ar_AE</translation>
    </message>
    <message>
        <source>„%1“</source>
        <comment>quotation marks</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>eine Liste</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>ein Objekt</source>
        <translation>كائن</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> أو </translation>
    </message>
    <message>
        <source>Messung %1: </source>
        <translation>القياس %1: </translation>
    </message>
    <message>
        <source>%1%2 (%3) %4; in der Datei steht %5.</source>
        <translation>%1%2 (%3): %4؛ والمكتوب في الملف %5.</translation>
    </message>
    <message>
        <source>%1%2 (%3) fehlt.</source>
        <translation>%1%2 (%3): هذا المُدخل مفقود.</translation>
    </message>
    <message>
        <source>muss eine ganze Zahl von %1 bis %2 sein</source>
        <translation>يجب أن تكون القيمة عددًا صحيحًا من %1 إلى %2</translation>
    </message>
    <message>
        <source>muss true oder false sein</source>
        <translation>يجب أن تكون القيمة true أو false</translation>
    </message>
    <message>
        <source>muss eine Zahl von %1 bis %2 sein</source>
        <translation>يجب أن تكون القيمة عددًا من %1 إلى %2</translation>
    </message>
    <message>
        <source>muss %1 sein</source>
        <translation>يجب أن تكون القيمة %1</translation>
    </message>
    <message>
        <source>die Beschreibung der Apparatur</source>
        <translation>وصف الجهاز</translation>
    </message>
    <message>
        <source>muss ein JSON-Objekt sein</source>
        <translation>يجب أن تكون القيمة كائنًا من نوع JSON</translation>
    </message>
    <message>
        <source>die Art der Apparatur</source>
        <translation>نوع الجهاز</translation>
    </message>
    <message>
        <source>die Dicke des Zählrohrfensters in mg/cm²</source>
        <translation>سماكة نافذة أنبوب غايغر بوحدة mg/cm²</translation>
    </message>
    <message>
        <source>die relative Breite Δp/p des Impulsfensters</source>
        <translation>العرض النسبي Δp/p لنافذة الزخم</translation>
    </message>
    <message>
        <source>die Totzeit des Zählrohrs in Sekunden</source>
        <translation>الزمن الميت لأنبوب غايغر بالثواني</translation>
    </message>
    <message>
        <source>die Aktivität des Präparats in kBq</source>
        <translation>نشاط المصدر بوحدة kBq</translation>
    </message>
    <message>
        <source>muss eines der Präparate des Programms sein (%1)</source>
        <translation>يجب أن تكون القيمة أحد مصادر البرنامج (%1)</translation>
    </message>
    <message>
        <source>passt nicht zu Präparat und Stellung; das Programm berechnet %1 %2</source>
        <translation>القيمة لا تتوافق مع المصدر والموضع؛ البرنامج يحسب %1 %2</translation>
    </message>
    <message>
        <source>Messung %1 ist kein JSON-Objekt, sondern %2.</source>
        <translation>القياس %1 ليس كائن JSON بل %2.</translation>
    </message>
    <message>
        <source>das Präparat</source>
        <translation>المصدر</translation>
    </message>
    <message>
        <source>die Stellung des Magnetfeldes</source>
        <translation>موضع منزلق المجال</translation>
    </message>
    <message>
        <source>die Messzeit t in Sekunden</source>
        <translation>زمن القياس t بالثواني</translation>
    </message>
    <message>
        <source>muss eine Zahl über 0 und höchstens %1 sein</source>
        <translation>يجب أن تكون القيمة عددًا أكبر من 0 ولا يتجاوز %1</translation>
    </message>
    <message>
        <source>die Zahl der Impulse N</source>
        <translation>عدد النبضات N</translation>
    </message>
    <message>
        <source>die Kennzeichnung als Nullratenmessung</source>
        <translation>علامة قياس الإشعاع الخلفي</translation>
    </message>
    <message>
        <source>der Zähler</source>
        <translation>العداد</translation>
    </message>
    <message>
        <source>die Flussdichte B in Tesla</source>
        <translation>كثافة الفيض B بوحدة تسلا</translation>
    </message>
    <message>
        <source>die Energie Ek in MeV</source>
        <translation>الطاقة Ek بوحدة MeV</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: die Angabe %1 fehlt.</source>
        <translation>الملف ليس ملف جلسة لهذا البرنامج: المُدخل %1 مفقود.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: als %1 steht %2 darin statt %3.</source>
        <translation>الملف ليس ملف جلسة لهذا البرنامج: قيمة %1 فيه %2 بدلًا من %3.</translation>
    </message>
    <message>
        <source>die Versionsnummer des Dateiformats</source>
        <translation>رقم إصدار صيغة الملف</translation>
    </message>
    <message>
        <source>das gewählte Präparat</source>
        <translation>المصدر المختار</translation>
    </message>
    <message>
        <source>die gewählte Messzeit in Sekunden</source>
        <translation>زمن القياس المختار بالثواني</translation>
    </message>
    <message>
        <source>die Liste der Einstellungen</source>
        <translation>قائمة الإعدادات</translation>
    </message>
    <message>
        <source>die Nullrate in 1/s</source>
        <translation>معدل الخلفية بوحدة ‎1/s</translation>
    </message>
    <message>
        <source>muss eine Zahl von 0 bis %1 sein</source>
        <translation>يجب أن تكون القيمة عددًا من 0 إلى %1</translation>
    </message>
    <message>
        <source>der Schalter für die Nullrate</source>
        <translation>مفتاح الإشعاع الخلفي</translation>
    </message>
    <message>
        <source>der Schalter für die unbekannte Probe X</source>
        <translation>مفتاح المصدر المجهول X</translation>
    </message>
    <message>
        <source>die Messreihe</source>
        <translation>سلسلة القياسات</translation>
    </message>
    <message>
        <source>muss eine Liste von Messungen sein</source>
        <translation>يجب أن تكون القيمة قائمة قياسات</translation>
    </message>
    <message>
        <source>Die Messreihe hat %1 Messungen; das Programm öffnet höchstens %2.</source>
        <translation>عدد قياسات السلسلة %1؛ ولا يفتح البرنامج أكثر من %2.</translation>
    </message>
    <message>
        <source>Sie ist als UTF-16-Text gespeichert; das Programm liest nur UTF-8. Im Texteditor beim Speichern die Codierung UTF-8 wählen.</source>
        <translation>الملف محفوظ نصًّا بترميز UTF-16؛ والبرنامج لا يقرأ إلا UTF-8. اختر الترميز UTF-8 عند الحفظ في محرر النصوص.</translation>
    </message>
    <message>
        <source>Sie ist keine Textdatei, wie sie das Programm speichert: in Zeile %1 stehen Zeichen, die kein Text sind.</source>
        <translation>الملف ليس ملفًا نصيًّا كالذي يحفظه البرنامج: في السطر %1 رموز ليست نصًّا.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihre Klammern sind viel zu tief ineinander verschachtelt.</source>
        <translation>الملف ليس ملف جلسة لهذا البرنامج: أقواسه متداخلة بعمق كبير جدًّا.</translation>
    </message>
    <message>
        <source>Sie enthält zu viele Einträge.</source>
        <translation>الملف يحتوي على مُدخلات كثيرة جدًّا.</translation>
    </message>
    <message>
        <source>In Zeile %1 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in Ziffern mit Dezimalpunkt (etwa 0.52) und in vernünftiger Größe, Texte in Anführungszeichen.</source>
        <translation>في السطر %1 قيمة لا يستطيع البرنامج قراءتها. تُكتب الأعداد بالأرقام مع نقطة عشرية (مثل 0.52) وبحجم معقول، والنصوص بين علامتي تنصيص.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr Inhalt ist kein JSON-Text.</source>
        <translation>الملف ليس ملف جلسة لهذا البرنامج: محتواه ليس نص JSON.</translation>
    </message>
    <message>
        <source>Sie endet mitten im Text (Zeile %1): vermutlich wurde sie nicht vollständig gespeichert oder kopiert.</source>
        <translation>الملف ينتهي في منتصف النص (السطر %1): ربما لم يُحفظ أو يُنسخ كاملًا.</translation>
    </message>
    <message>
        <source>In Zeile %1 ist ihr Text kein gültiges JSON. Zahlen stehen dort in Ziffern mit Dezimalpunkt (etwa 0.52), Texte in Anführungszeichen, Einträge durch Kommas getrennt.</source>
        <translation>في السطر %1 نصه ليس JSON صالحًا. تُكتب الأعداد هناك بالأرقام مع نقطة عشرية (مثل 0.52)، والنصوص بين علامتي تنصيص، والمُدخلات مفصولة بفواصل.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen. %2</source>
        <translation>تعذّر فتح الملف «%1». %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1; eine Sitzungsdatei dieses Programms ist viel kleiner.</source>
        <translation>الملف أكبر من %1؛ وملف الجلسة لهذا البرنامج أصغر من ذلك بكثير.</translation>
    </message>
    <message>
        <source>Sie ist leer.</source>
        <translation>الملف فارغ.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr JSON-Text ist kein Objekt mit geschweiften Klammern.</source>
        <translation>الملف ليس ملف جلسة لهذا البرنامج: نص JSON فيه ليس كائنًا بين أقواس معقوصة.</translation>
    </message>
    <message>
        <source>Es gibt sie nicht (mehr).</source>
        <translation>الملف غير موجود (أو لم يعد موجودًا).</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>هذا مجلد وليس ملفًا.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht lesen; vielleicht fehlt die Berechtigung dazu.</source>
        <translation>لا يمكن قراءة الملف؛ ربما لا توجد صلاحية لقراءته.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht vollständig lesen.</source>
        <translation>لا يمكن قراءة الملف كاملًا.</translation>
    </message>
    <message>
        <source>Sie lässt sich dort nicht anlegen; vielleicht fehlt die Berechtigung für den Ordner.</source>
        <translation>لا يمكن إنشاء الملف هناك؛ ربما لا توجد صلاحية للكتابة في المجلد.</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht vollständig schreiben; vielleicht ist der Datenträger voll.</source>
        <translation>تعذّرت كتابة الملف كاملًا؛ ربما وسيط التخزين ممتلئ.</translation>
    </message>
    <message>
        <source>die Einstellung der automatischen Messreihe</source>
        <translation>إعداد القياس التلقائي</translation>
    </message>
    <message>
        <source>die erste Stellung der automatischen Messreihe</source>
        <translation>الموضع الأول للقياس التلقائي</translation>
    </message>
    <message>
        <source>die letzte Stellung der automatischen Messreihe</source>
        <translation>الموضع الأخير للقياس التلقائي</translation>
    </message>
    <message>
        <source>die Schrittweite der automatischen Messreihe</source>
        <translation>خطوة القياس التلقائي</translation>
    </message>
    <message>
        <source>die Messzeit je Punkt der automatischen Messreihe in Sekunden</source>
        <translation>زمن القياس لكل نقطة في القياس التلقائي بالثواني</translation>
    </message>
    <message>
        <source>der Schalter für den Zeitraffer</source>
        <translation>مفتاح الوضع السريع</translation>
    </message>
    <message>
        <source>der Anpassungsbereich der Auswertung</source>
        <translation>مجال الملاءمة في التحليل</translation>
    </message>
    <message>
        <source>die untere Grenze des Anpassungsbereichs in MeV</source>
        <translation>الحد الأدنى لمجال الملاءمة بوحدة MeV</translation>
    </message>
    <message>
        <source>die obere Grenze des Anpassungsbereichs in MeV</source>
        <translation>الحد الأعلى لمجال الملاءمة بوحدة MeV</translation>
    </message>
    <message>
        <source>darf nicht unter der unteren Grenze (%1) liegen</source>
        <translation>يجب ألا تقل القيمة عن الحد الأدنى (%1)</translation>
    </message>
    <message>
        <source>die Dauer einer Nullratenmessung in Sekunden</source>
        <translation>مدة قياس الإشعاع الخلفي بالثواني</translation>
    </message>
    <message>
        <source>muss eine Liste von Namen sein</source>
        <translation>يجب أن تكون قائمة أسماء</translation>
    </message>
    <message>
        <source>die Einstellung der Unterrichtsstunde</source>
        <translation>إعداد الحصة</translation>
    </message>
    <message>
        <source>der Startwert der Klasse</source>
        <translation>بذرة الصف</translation>
    </message>
    <message>
        <source>muss aus 1 bis %1 Buchstaben, Ziffern und Bindestrichen bestehen</source>
        <translation>يجب أن تتكون من 1 إلى %1 من الحروف والأرقام والشَّرطات</translation>
    </message>
    <message>
        <source>die Liste der gesperrten Bedienelemente</source>
        <translation>قائمة عناصر التحكم المقفلة</translation>
    </message>
    <message>
        <source>die Liste der ausgeblendeten Teile</source>
        <translation>قائمة الأجزاء المخفية</translation>
    </message>
</context>
</TS>

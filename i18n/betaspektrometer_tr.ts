<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="de">
<context>
    <name>AnalysisPage</name>
    <message>
        <source>f</source>
        <comment>degrees of freedom</comment>
        <translation>sd</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <translation>Kurie grafiği</translation>
    </message>
    <message>
        <source>K über der Energie Ek in MeV; Messpunkte mit Fehlerbalken: %1</source>
        <translation>Ek enerjisine (MeV) karşı K; hata çubuklu ölçüm noktaları: %1</translation>
    </message>
    <message>
        <source>; die angepasste Gerade von %1 MeV bis %2 MeV schneidet die Energieachse bei %3.</source>
        <translation>; %1 MeV ile %2 MeV arasında uydurulan doğru, enerji eksenini %3 noktasında keser.</translation>
    </message>
    <message>
        <source>; keine angepasste Gerade.</source>
        <translation>; uydurulmuş doğru yok.</translation>
    </message>
    <message>
        <source>Pfeil links und rechts verschieben die untere Grenze des gelb hinterlegten Anpassungsbereichs, mit der Umschalttaste die obere Grenze; mit der Maus lassen sich die Grenzen ziehen.</source>
        <translation>Sol ve sağ ok tuşları sarı renkli uydurma aralığının alt sınırını, Shift ile birlikte üst sınırını kaydırır; sınırlar fareyle de sürüklenebilir.</translation>
    </message>
    <message>
        <source>Kurie-Diagramm: %1</source>
        <translation>Kurie grafiği: %1</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Kaynak X</translation>
    </message>
    <message>
        <source>Für eine Gerade braucht es mindestens zwei Messpunkte mit Zählimpulsen im Anpassungsbereich.</source>
        <translation>Bir doğru için uydurma aralığında sayım içeren en az iki ölçüm noktası gerekir.</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> (MeV)</translation>
    </message>
    <message>
        <source>Im Kurie-Diagramm steht über der Energie E nicht die Zählrate N, sondern K = √(N / (p · (E + E₀) · F(E))); dabei ist p = √(E² + 2 · E · E₀) der Impuls in MeV, E₀ = 0,511 MeV die Ruheenergie des Elektrons und F(E) der Fermi-Faktor. Weil das Spektrum N(E) = k · F(E) · (E + E₀) · p · (Emax − E)² ist, bleibt nach dem Teilen und Wurzelziehen K = √k · (Emax − E): eine fallende Gerade. Sie schneidet die Energieachse genau bei der Maximalenergie Emax, die man so auch aus Messpunkten deutlich unterhalb des Endes bestimmen kann.</source>
        <translation>Kurie grafiğinde E enerjisine karşı sayım hızı N değil, K = √(N / (p · (E + E₀) · F(E))) çizilir; burada p = √(E² + 2 · E · E₀) MeV cinsinden momentum, E₀ = 0,511 MeV elektronun durgun kütle enerjisi ve F(E) Fermi faktörüdür. Spektrum N(E) = k · F(E) · (E + E₀) · p · (Emax − E)² olduğundan, bölme ve karekök alma işlemlerinden sonra geriye K = √k · (Emax − E) kalır: azalan bir doğru. Bu doğru, enerji eksenini tam olarak maksimum enerji Emax değerinde keser; böylece Emax, spektrumun sonunun epey altındaki ölçüm noktalarından da bulunabilir.</translation>
    </message>
    <message>
        <source>Das Zählrohr zeigt auch ohne Elektronen im Mittel %1 Impulse pro Sekunde an; nahe Emax, wo die wahre Zählrate gegen null geht, überwiegt dieser Sockel, und die Punkte biegen von der Geraden nach oben in einen flachen Ausläufer ab, statt die Achse zu schneiden. Umgekehrt kann der Zähler nie mehr als %2 Impulse pro Sekunde anzeigen: Wo das Spektrum höher wäre, bleiben die Punkte unter der Geraden. Darum wird der Sockel vor dem Wurzelziehen abgezogen, und die Anpassung lässt den Ausläufer und übersteuerte Punkte (ab %3 Impulsen pro Sekunde) aus.</source>
        <translation>GM tüpü, hiç elektron gelmese bile ortalama saniyede %1 atım gösterir. Gerçek sayım hızının sıfıra indiği Emax yakınında bu taban baskın olur ve noktalar ekseni kesmek yerine doğrunun üstüne sapıp düz bir kuyruk oluşturur. Öte yandan sayaç hiçbir zaman saniyede %2 atımdan fazlasını gösteremez: Spektrumun daha yüksek olacağı yerlerde noktalar doğrunun altında kalır. Bu yüzden taban, karekök alınmadan önce çıkarılır ve uydurma, kuyruğu ve doyuma ulaşmış noktaları (saniyede %3 atım ve üzeri) dışarıda bırakır.</translation>
    </message>
    <message>
        <source>Messpunkte mit N = 0 gehen nicht in die Anpassung ein: Aus null Impulsen folgt weder ein Wert für K noch ein Fehlerbalken. Sie erscheinen als Pfeil nach unten bis zur oberen Grenze, mit der null Impulse noch verträglich sind (90 %).</source>
        <translation>N = 0 olan ölçüm noktaları uydurmaya katılmaz: Sıfır atımdan ne bir K değeri ne de bir hata çubuğu elde edilir. Bu noktalar, sıfır atımla hâlâ uyumlu olan üst sınırdan (%90) aşağı doğru inen bir ok olarak gösterilir.</translation>
    </message>
    <message>
        <source>Der Zähler zeigt die Hälfte der Impulse an, die er ausgelöst hat; seine Anzeige N streut deshalb nur um etwa √(N/2) und bei hohen Zählraten noch weniger, nicht um √N. Die Fehlerbalken und die Gewichte der Anpassung folgen dieser Streuung.</source>
        <translation>Sayaç, tetiklediği atımların yarısını gösterir; bu yüzden gösterdiği N değeri √N kadar değil, yalnızca yaklaşık √(N/2) kadar, yüksek sayım hızlarında ise daha da az dalgalanır. Hata çubukları ve uydurmanın ağırlıkları bu dalgalanmaya göre belirlenir.</translation>
    </message>
    <message>
        <source>Weniger als zwei verwendbare Messpunkte im Bereich.</source>
        <translation>Aralıkta kullanılabilir ölçüm noktası ikiden az.</translation>
    </message>
    <message>
        <source>Alle Messpunkte bei derselben Energie.</source>
        <translation>Tüm ölçüm noktaları aynı enerjide.</translation>
    </message>
    <message>
        <source>Die Gerade fällt nicht zur Achse ab.</source>
        <translation>Doğru, eksene doğru azalmıyor.</translation>
    </message>
    <message>
        <source>Ungültige Werte.</source>
        <translation>Geçersiz değerler.</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Auswertung: Kurie-Diagramm</source>
        <translation>Analiz: Kurie grafiği</translation>
    </message>
    <message>
        <source>Kurie-Variable: eine Gerade, die bei Emax die Energieachse schneidet</source>
        <translation>Kurie değişkeni: enerji eksenini Emax değerinde kesen bir doğru</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Uydurma sonucu</translation>
    </message>
    <message>
        <source>Untere Grenze zu kleineren Energien</source>
        <translation>Alt sınırı düşük enerjilere kaydır</translation>
    </message>
    <message>
        <source>Untere Grenze zu größeren Energien</source>
        <translation>Alt sınırı yüksek enerjilere kaydır</translation>
    </message>
    <message>
        <source>Obere Grenze zu kleineren Energien</source>
        <translation>Üst sınırı düşük enerjilere kaydır</translation>
    </message>
    <message>
        <source>Obere Grenze zu größeren Energien</source>
        <translation>Üst sınırı yüksek enerjilere kaydır</translation>
    </message>
    <message>
        <source>untere Grenze</source>
        <translation>alt sınır</translation>
    </message>
    <message>
        <source>obere Grenze</source>
        <translation>üst sınır</translation>
    </message>
    <message>
        <source>Standardbereich</source>
        <translation>Standart aralık</translation>
    </message>
    <message>
        <source>Den Anpassungsbereich wieder automatisch wählen</source>
        <translation>Uydurma aralığını yeniden otomatik seç</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung</source>
        <translation>Emax: uydurma yok</translation>
    </message>
    <message>
        <source>Präparat X: Bestimmen Sie es mit der Tabelle unter „Daten“.</source>
        <translation>Kaynak X: “Veri” sayfasındaki tabloyla belirleyin.</translation>
    </message>
    <message>
        <source>Tabellenwert für %1: Emax = %2 MeV (grüne Marke)</source>
        <translation>%1 için tablo değeri: Emax = %2 MeV (yeşil işaret)</translation>
    </message>
    <message>
        <source>Anpassungsbereich: noch keine verwendbaren Messpunkte</source>
        <translation>Uydurma aralığı: henüz kullanılabilir ölçüm noktası yok</translation>
    </message>
    <message>
        <source>Anpassungsbereich: %1 MeV bis %2 MeV</source>
        <translation>Uydurma aralığı: %1 MeV ile %2 MeV arası</translation>
    </message>
    <message>
        <source>Selbstkontrolle: Ihr Ergebnis prüfen</source>
        <translation>Öz denetim: sonucunuzu kontrol edin</translation>
    </message>
    <message>
        <source>Emax in MeV</source>
        <translation>Emax (MeV)</translation>
    </message>
    <message>
        <source>Aus Ihrer Anpassung übernommen; Sie können ihn ändern.</source>
        <translation>Uydurmanızdan alındı; değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Unsicherheit von Emax in MeV</source>
        <translation>Emax belirsizliği (MeV)</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Cevabı göster</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>İzotop:</translation>
    </message>
    <message>
        <source>– bitte wählen –</source>
        <translation>– lütfen seçin –</translation>
    </message>
    <message>
        <source>Nuklid, das Sie bestimmt haben</source>
        <translation>Belirlediğiniz izotop</translation>
    </message>
    <message>
        <source>Wählen Sie das Nuklid, das zu Ihrer Messung passt.</source>
        <translation>Ölçümünüze uyan izotopu seçin.</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Kontrol et</translation>
    </message>
    <message>
        <source>Emax und das Nuklid prüfen lassen</source>
        <translation>Emax ve izotopu kontrol ettirin</translation>
    </message>
    <message>
        <source>Rückmeldung der Selbstkontrolle</source>
        <translation>Öz denetimin geri bildirimi</translation>
    </message>
</context>
<context>
    <name>ApparatusDialog</name>
    <message>
        <source>Apparatur</source>
        <translation>Düzenek</translation>
    </message>
    <message>
        <source>ideale Apparatur: jedes Elektron der eingestellten Energie wird gezählt</source>
        <translation>ideal düzenek: ayarlanan enerjideki her elektron sayılır</translation>
    </message>
    <message>
        <source>reale Apparatur: wie ein Schulgerät mit Zählrohr</source>
        <translation>gerçek düzenek: GM tüplü bir okul cihazı gibi</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>standart: %1</translation>
    </message>
    <message>
        <source>Zählrohrfenster (Glimmer) in mg/cm²</source>
        <translation>GM tüpü penceresi (mika), mg/cm²</translation>
    </message>
    <message>
        <source>Impulsfenster Δp/p in %</source>
        <translation>Momentum penceresi Δp/p, %</translation>
    </message>
    <message>
        <source>Totzeit des Zählrohrs in µs</source>
        <translation>GM tüpünün ölü zamanı, µs</translation>
    </message>
    <message>
        <source>Aktivität des Präparats in kBq</source>
        <translation>Kaynağın aktivitesi, kBq</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Standart</translation>
    </message>
</context>
<context>
    <name>ApparatusSketch</name>
    <message>
        <source>Skizze des Spektrometers</source>
        <translation>Spektrometrenin çizimi</translation>
    </message>
    <message>
        <source>Quadratisches Magnetfeld, das in die Zeichenebene hinein zeigt. Unten links das rote Präparat, oben rechts das Zählrohr. Ein gestrichelter Viertelkreis mit dem Radius r = 3 cm führt vom Präparat zum Zählrohr.</source>
        <translation>Sayfa düzleminden içeri doğru yönelen kare biçimli manyetik alan. Sol altta kırmızı kaynak, sağ üstte GM tüpü. Yarıçapı r = 3 cm olan kesikli çizgili bir çeyrek çember kaynaktan GM tüpüne uzanır.</translation>
    </message>
    <message>
        <source>(homogenes Magnetfeld)</source>
        <translation>(düzgün manyetik alan)</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>GM tüpü</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Simulation eines Magnetfeld-Betaspektrometers für den Physikunterricht: die Bahnen der Elektronen, ein Zählrohr, Messreihen und ihre Auswertung.</source>
        <translation>Fizik dersleri için manyetik bir beta spektrometresinin simülasyonu: elektronların yörüngeleri, bir GM tüpü, ölçüm serileri ve bunların analizi.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>dil</translation>
    </message>
    <message>
        <source>Mit diesem Präparat beginnen, z. B. P-32 oder Kr-85.</source>
        <translation>Bu kaynakla başla, ör. P-32 veya Kr-85.</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>kaynak</translation>
    </message>
    <message>
        <source>Mit dieser Stellung des Reglers beginnen (%1 bis %2).</source>
        <translation>Kaydırıcı bu konumdayken başla (%1 ile %2 arası).</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>konum</translation>
    </message>
    <message>
        <source>Messzeit in Sekunden: %1 oder %2.</source>
        <translation>Saniye cinsinden ölçüm süresi: %1 veya %2.</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>Farben: classic (dunkel, wie gewohnt) oder projector (hell, für den Beamer). Ohne die Angabe gilt die zuletzt gewählte.</source>
        <translation>Renkler: classic (koyu, alışılmış) veya projector (açık, projeksiyon cihazı için). Belirtilmezse en son seçilen renkler kullanılır.</translation>
    </message>
    <message>
        <source>Ein Klick für jeden gezählten Impuls: on oder off (aus, wenn nicht angegeben).</source>
        <translation>Sayılan her atım için bir tık sesi: on veya off (belirtilmezse kapalı).</translation>
    </message>
    <message>
        <source>Apparatur: ideal (wie gewohnt) oder real (Impulsfenster, Zählrohrfenster, Totzeit, Nullrate einer Schulapparatur).</source>
        <translation>Düzenek: ideal (alışılmış) veya real (bir okul düzeneğinin momentum penceresi, GM tüpü penceresi, ölü zamanı ve fon sayım hızı).</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung (.betaspek) öffnen.</source>
        <translation>Kaydedilmiş bir oturumu (.betaspek) aç.</translation>
    </message>
    <message>
        <source>[Datei]</source>
        <translation>[dosya]</translation>
    </message>
    <message>
        <source>%1: %2 Mehr mit --help.</source>
        <translation>%1: %2 Ayrıntılar için --help.</translation>
    </message>
    <message>
        <source>Nur eine Sitzungsdatei lässt sich öffnen, nicht %1.</source>
        <translation>Yalnızca bir oturum dosyası açılabilir, %1 değil.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1 (sonst die des Systems).</source>
        <translation>Arayüz dili: %1 (aksi hâlde sistemin dili).</translation>
    </message>
    <message>
        <source>Startwert der Zufallszahlen für eine Klasse (1 bis %1 Buchstaben, Ziffern und Bindestriche): Mit demselben Startwert und denselben Schritten zählen alle Programme dieselben Impulse.</source>
        <translation>Bir sınıf için rastgele sayıların başlangıç değeri (1 ile %1 arasında harf, rakam ve kısa çizgi): Aynı başlangıç değeri ve aynı adımlarla her program aynı atımları sayar.</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>başlangıç değeri</translation>
    </message>
    <message>
        <source>Diese Bedienelemente sperren, durch Kommas getrennt: %1.</source>
        <translation>Bu kontrolleri kilitle, virgülle ayrılmış: %1.</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>liste</translation>
    </message>
    <message>
        <source>Diese Teile verbergen, durch Kommas getrennt: %1.</source>
        <translation>Bu bölümleri gizle, virgülle ayrılmış: %1.</translation>
    </message>
    <message>
        <source>Selbstkontrolle bei einer unbekannten Probe: off (keine), 1 oder 2 Versuche (ohne die Angabe 2) oder any (beliebig viele, die Lösung nur auf Wunsch).</source>
        <translation>Bilinmeyen örnekte öz denetim: off (yok), 1 veya 2 deneme (belirtilmezse 2) ya da any (sınırsız, cevap yalnızca istenince).</translation>
    </message>
</context>
<context>
    <name>CounterClicks</name>
    <message>
        <source>Kein Tonausgabegerät gefunden: Die Klicks des Zählrohrs sind nicht zu hören. Alles andere arbeitet wie sonst.</source>
        <translation>Ses çıkış aygıtı bulunamadı: GM tüpünün tıkırtıları duyulamaz. Geri kalan her şey her zamanki gibi çalışır.</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <source>Präparat</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Messzeit in s</source>
        <translation>Ölçüm süresi (s)</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>Fon sayım hızı (1/s)</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Düzenek</translation>
    </message>
    <message>
        <source>real: Zählrohrfenster %1 mg/cm², Δp/p %2 %, Totzeit %3 µs, Aktivität %4 kBq</source>
        <translation>gerçek: GM tüpü penceresi %1 mg/cm², Δp/p %%2, ölü zaman %3 µs, aktivite %4 kBq</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Ölçümler</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Kaynak X</translation>
    </message>
    <message>
        <source>: Messreihe</source>
        <translation>: ölçüm serisi</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Kaydedildi</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Ölçüm raporu</translation>
    </message>
    <message>
        <source>d. MMMM yyyy, HH:mm &apos;Uhr&apos;</source>
        <comment>date and time of the record</comment>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>Kaynak: %1</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>Ölçüm süresi: %1 s</translation>
    </message>
    <message>
        <source>Nullrate: %1 1/s</source>
        <translation>Fon sayım hızı: %1 1/s</translation>
    </message>
    <message>
        <source>Messungen: %1</source>
        <translation>Ölçümler: %1</translation>
    </message>
    <message>
        <source>Tabellenwert %1 MeV</source>
        <translation>tablo değeri %1 MeV</translation>
    </message>
    <message>
        <source>Anpassung von %1 bis %2 MeV</source>
        <translation>%1 ile %2 MeV arasında uydurma</translation>
    </message>
    <message>
        <source>Noch keine Messungen.</source>
        <translation>Henüz ölçüm yok.</translation>
    </message>
    <message>
        <source>… und %1 weitere Messungen (vollständig in der CSV-Datei)</source>
        <translation>… ve %1 ölçüm daha (tamamı CSV dosyasında)</translation>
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
        <translation>%1, kütle numarası %2, atom numarası %3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Veri</translation>
    </message>
    <message>
        <source>Einige Daten der verwendeten Betastrahler:</source>
        <translation>Kullanılan beta yayıcıların verileri:</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>İzotop</translation>
    </message>
    <message>
        <source>Halbwertszeit</source>
        <translation>Yarı ömür</translation>
    </message>
    <message>
        <source>Kernmasse des Präparats</source>
        <translation>İzotopun çekirdek kütlesi</translation>
    </message>
    <message>
        <source>Kernmasse des Tochteratoms</source>
        <translation>Ürün atomun çekirdek kütlesi</translation>
    </message>
    <message>
        <source>Masse des Elektrons: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0,000548579909 u</source>
        <translation>Elektronun kütlesi: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0,000548579909 u</translation>
    </message>
    <message>
        <source>1 u = 1,660539040·10&lt;sup&gt;−27&lt;/sup&gt; kg = 931,4940954 MeV/&lt;i&gt;c&lt;/i&gt;&lt;sup&gt;2&lt;/sup&gt;</source>
        <translation>1 u = 1,660539040·10&lt;sup&gt;−27&lt;/sup&gt; kg = 931,4940954 MeV/&lt;i&gt;c&lt;/i&gt;&lt;sup&gt;2&lt;/sup&gt;</translation>
    </message>
</context>
<context>
    <name>FieldPicture</name>
    <message>
        <source>Magnetfeld</source>
        <translation>Manyetik alan</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Datei</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Sitzung öffnen oder speichern, Messreihe als CSV-Tabelle, Diagramm speichern, Drucken</source>
        <translation>Oturumu açma veya kaydetme, ölçüm serisini CSV tablosu olarak kaydetme, grafiği kaydetme, yazdırma</translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation>Aç…</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung öffnen: Präparat, Einstellungen und Messreihe</source>
        <translation>Kaydedilmiş bir oturumu aç: kaynak, ayarlar ve ölçüm serisi</translation>
    </message>
    <message>
        <source>Speichern…</source>
        <translation>Kaydet…</translation>
    </message>
    <message>
        <source>Präparat, Einstellungen und Messreihe als Sitzungsdatei speichern</source>
        <translation>Kaynağı, ayarları ve ölçüm serisini oturum dosyası olarak kaydet</translation>
    </message>
    <message>
        <source>Speichern als CSV…</source>
        <translation>CSV olarak kaydet…</translation>
    </message>
    <message>
        <source>Die Messreihe als Tabelle für eine Tabellenkalkulation speichern</source>
        <translation>Ölçüm serisini hesap tablosu programı için bir tablo olarak kaydet</translation>
    </message>
    <message>
        <source>Diagramm speichern…</source>
        <translation>Grafiği kaydet…</translation>
    </message>
    <message>
        <source>Das Diagramm dieser Seite als Bild (PNG, SVG) oder PDF speichern</source>
        <translation>Bu sayfanın grafiğini resim (PNG, SVG) veya PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <source>Ein Messprotokoll auf einer Seite drucken</source>
        <translation>Tek sayfalık bir ölçüm raporu yazdır</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Simulation für Schulen</source>
        <translation>Okullar için simülasyon</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>zum nächsten, zum vorigen Bedienelement</source>
        <translation>sonraki, önceki denetim öğesine</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Boşluk tuşu</translation>
    </message>
    <message>
        <source>drückt den Knopf, der den Fokus hat</source>
        <translation>odaktaki düğmeye basar</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Ok tuşları</translation>
    </message>
    <message>
        <source>wählen Präparat und Messzeit; Regler in kleinen Schritten</source>
        <translation>kaynağı ve ölçüm süresini seçer; kaydırıcıyı küçük adımlarla kaydırır</translation>
    </message>
    <message>
        <source>Bild↑, Bild↓, Pos1, Ende</source>
        <translation>Page Up, Page Down, Home, End</translation>
    </message>
    <message>
        <source>Regler in großen Schritten, an den Anfang, an das Ende</source>
        <translation>kaydırıcıyı büyük adımlarla kaydırır, başına, sonuna götürür</translation>
    </message>
    <message>
        <source>←, → im Kurie-Diagramm</source>
        <translation>←, → Kurie grafiğinde</translation>
    </message>
    <message>
        <source>untere Grenze des Bereichs, mit Umschalt die obere</source>
        <translation>aralığın alt sınırı, Shift ile üst sınırı</translation>
    </message>
    <message>
        <source>Vollbild ein und aus</source>
        <translation>Tam ekranı aç ve kapat</translation>
    </message>
    <message>
        <source>Strg+Plus, Strg+Minus, Strg+0</source>
        <translation>Ctrl+Artı, Ctrl+Eksi, Ctrl+0</translation>
    </message>
    <message>
        <source>größer, kleiner, Originalgröße (1:1)</source>
        <translation>büyüt, küçült, gerçek boyut (1:1)</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Klavye</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Das Energiespektrum eines Betastrahlers</source>
        <translation>Bir beta yayıcının enerji spektrumu</translation>
    </message>
    <message>
        <source>Das Programm simuliert ein magnetisches Spektrometer, mit dem das Energiespektrum eines Betastrahlers aufgenommen wird. Die Elektronen aus dem Präparat durchlaufen in einem homogenen Magnetfeld einen Viertelkreis mit dem Radius &lt;i&gt;r&lt;/i&gt; = 3 cm und gelangen so in das Zählrohr. Nur Elektronen mit passender Energie treffen das Zählrohr: Mit der Flussdichte &lt;i&gt;B&lt;/i&gt; wählt man also die Energie der gezählten Elektronen. Ihre kinetische Energie ist</source>
        <translation>Program, bir beta yayıcının enerji spektrumunun kaydedildiği manyetik bir spektrometreyi simüle eder. Kaynaktan çıkan elektronlar düzgün bir manyetik alanda yarıçapı &lt;i&gt;r&lt;/i&gt; = 3 cm olan bir çeyrek çember çizer ve böylece Geiger-Müller tüpüne (GM tüpü) ulaşır. GM tüpüne yalnızca uygun enerjili elektronlar çarpar: Yani manyetik akı yoğunluğu &lt;i&gt;B&lt;/i&gt; ile sayılan elektronların enerjisi seçilir. Bu elektronların kinetik enerjisi şudur</translation>
    </message>
    <message>
        <source>Kinetische Energie der Elektronen, die das Zählrohr erreichen</source>
        <translation>GM tüpüne ulaşan elektronların kinetik enerjisi</translation>
    </message>
    <message>
        <source>Für die Zählrate &lt;i&gt;N&lt;/i&gt; bei dieser Energie gilt</source>
        <translation>Bu enerjideki sayım hızı &lt;i&gt;N&lt;/i&gt; için şu geçerlidir</translation>
    </message>
    <message>
        <source>Zählrate in Abhängigkeit von der kinetischen Energie</source>
        <translation>Sayım hızının kinetik enerjiye bağlılığı</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>burada</translation>
    </message>
    <message>
        <source>Fermi-Faktor F und seine Hilfsgröße x</source>
        <translation>Fermi faktörü F ve yardımcı değişkeni x</translation>
    </message>
    <message>
        <source>Geschwindigkeit der Elektronen in Einheiten der Lichtgeschwindigkeit</source>
        <translation>Elektronların ışık hızı biriminde hızı</translation>
    </message>
    <message>
        <source>Dabei ist &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0,511 MeV die Ruheenergie des Elektrons, &lt;i&gt;e&lt;/i&gt; die Elementarladung, &lt;i&gt;r&lt;/i&gt; = 3 cm der Bahnradius, &lt;i&gt;c&lt;/i&gt; die Lichtgeschwindigkeit und &lt;i&gt;B&lt;/i&gt; die magnetische Flussdichte. &lt;i&gt;Z&lt;/i&gt;′ ist die Kernladungszahl des Tochterkerns, &lt;i&gt;k&lt;/i&gt; berücksichtigt die Aktivität des Präparats, und &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; ist die Maximalenergie der Betastrahlung.</source>
        <translation>Burada &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0,511 MeV elektronun durgun kütle enerjisi, &lt;i&gt;e&lt;/i&gt; temel yük, &lt;i&gt;r&lt;/i&gt; = 3 cm yörünge yarıçapı, &lt;i&gt;c&lt;/i&gt; ışık hızı ve &lt;i&gt;B&lt;/i&gt; manyetik akı yoğunluğudur. &lt;i&gt;Z&lt;/i&gt;′ ürün çekirdeğin atom numarasıdır, &lt;i&gt;k&lt;/i&gt; kaynağın aktivitesini hesaba katar ve &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; beta ışımasının maksimum enerjisidir.</translation>
    </message>
    <message>
        <source>Die berechneten Zählraten werden zufällig gestreut, wie bei einer echten Messung. Eine Nullrate (Untergrund) wird nicht berücksichtigt.</source>
        <translation>Hesaplanan sayım hızları, gerçek bir ölçümde olduğu gibi rastgele dalgalanır. Fon sayım hızı (arka plan radyasyonu) hesaba katılmaz.</translation>
    </message>
</context>
<context>
    <name>LabTools</name>
    <message>
        <source>Automatische Messreihe und Nullrate</source>
        <translation>Otomatik ölçüm serisi ve fon sayım hızı</translation>
    </message>
    <message>
        <source>Automatische Messreihe:</source>
        <translation>Otomatik seri:</translation>
    </message>
    <message>
        <source>Stellung von</source>
        <translation>ilk konum</translation>
    </message>
    <message>
        <source>Messreihe ab Stellung</source>
        <translation>Ölçüm serisinin ilk konumu</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>son</translation>
    </message>
    <message>
        <source>Messreihe bis Stellung</source>
        <translation>Ölçüm serisinin son konumu</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>adım</translation>
    </message>
    <message>
        <source>Schrittweite der Stellung</source>
        <translation>Konumlar arasındaki adım</translation>
    </message>
    <message>
        <source>%1 s je Punkt</source>
        <translation>%1 s/nokta</translation>
    </message>
    <message>
        <source>Messzeit je Punkt</source>
        <translation>Nokta başına ölçüm süresi</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Zeitraffer</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Tempo der Messreihe</source>
        <translation>Ölçüm serisinin hızı</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Automatische Messreihe starten</source>
        <translation>Otomatik ölçüm serisini başlat</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Nach dem laufenden Punkt aufhören</source>
        <translation>Ölçülmekte olan noktadan sonra dur</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Sofort aufhören; der angefangene Punkt wird verworfen</source>
        <translation>Hemen dur; yarım kalan nokta atılır</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Nullrate einschalten</source>
        <translation>Fon sayımını aç</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>Fon sayım hızı (1/s)</translation>
    </message>
    <message>
        <source>Nullrate messen</source>
        <translation>Fonu ölç</translation>
    </message>
    <message>
        <source>Ohne Präparat messen: nur die Nullrate, als eigene Zeile</source>
        <translation>Kaynaksız ölç: yalnızca fon, ayrı bir satır olarak</translation>
    </message>
    <message>
        <source>für</source>
        <translation>süre</translation>
    </message>
    <message>
        <source>Dauer der Nullratenmessung in s</source>
        <translation>Fon ölçümünün süresi (s)</translation>
    </message>
    <message>
        <source>Flussdichte B von %1 T bis %2 T</source>
        <translation>Akı yoğunluğu B: %1 T ile %2 T arası</translation>
    </message>
    <message>
        <source>Punkt %1 von %2</source>
        <translation>Nokta %1 / %2</translation>
    </message>
    <message>
        <source>%1 Punkte gemessen</source>
        <translation>%1 nokta ölçüldü</translation>
    </message>
</context>
<context>
    <name>LessonHandout</name>
    <message>
        <source>Präparat</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Manyetik alan</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Ölçüm süresi</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Düzenek</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>Model eğrisi</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>Bilgi&apos;deki spektrum</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Veri</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>Otomatik ölçüm serisi</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Bestimmen Sie Emax der unbekannten Probe X und identifizieren Sie das Nuklid.</source>
        <translation>Bilinmeyen X kaynağının Emax değerini belirleyin ve izotopu bulun.</translation>
    </message>
    <message>
        <source>Messen Sie das Betaspektrum von %1 und bestimmen Sie daraus die Maximalenergie Emax.</source>
        <translation>%1 için beta spektrumunu ölçün ve buradan maksimum enerji Emax değerini belirleyin.</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>Kaynak: %1</translation>
    </message>
    <message>
        <source>unbekannte Probe X</source>
        <translation>bilinmeyen kaynak X</translation>
    </message>
    <message>
        <source>Magnetfeld: Stellung %1 von 3200</source>
        <translation>Manyetik alan: konum %1 / 3200</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>Ölçüm süresi: %1 s</translation>
    </message>
    <message>
        <source>Seite beim Start: %1</source>
        <translation>Başlangıçtaki sayfa: %1</translation>
    </message>
    <message>
        <source>Sprache: %1</source>
        <translation>Dil: %1</translation>
    </message>
    <message>
        <source>Apparatur: %1</source>
        <translation>Düzenek: %1</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>gerçek okul düzeneği</translation>
    </message>
    <message>
        <source>ideale Apparatur</source>
        <translation>ideal düzenek</translation>
    </message>
    <message>
        <source>Farben: %1</source>
        <translation>Renkler: %1</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>projektör (açık)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>klasik</translation>
    </message>
    <message>
        <source>Ton: %1</source>
        <translation>Ses: %1</translation>
    </message>
    <message>
        <source>an</source>
        <translation>açık</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Startwert der Klasse: %1</source>
        <translation>Sınıfın başlangıç değeri: %1</translation>
    </message>
    <message>
        <source>Gesperrt: %1</source>
        <translation>Kilitli: %1</translation>
    </message>
    <message>
        <source>Ausgeblendet: %1</source>
        <translation>Gizli: %1</translation>
    </message>
    <message>
        <source>Betaspektrometer: Aufgabe für die Stunde</source>
        <translation>Beta spektrometresi: dersin görevi</translation>
    </message>
</context>
<context>
    <name>LessonLocks</name>
    <message>
        <source>Für diese Unterrichtsstunde von der Lehrkraft festgelegt.</source>
        <translation>Bu ders için öğretmen tarafından sabitlendi.</translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>Das Präparat „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>“%1” adında bir kaynak yok; geçerli değerler: %2.</translation>
    </message>
    <message>
        <source>Die Stellung „%1“ gibt es nicht; möglich sind ganze Zahlen von %2 bis %3.</source>
        <translation>“%1” konumu yok; geçerli değerler: %2 ile %3 arasındaki tam sayılar.</translation>
    </message>
    <message>
        <source>Die Messzeit „%1“ gibt es nicht; möglich sind %2 (Sekunden).</source>
        <translation>“%1” ölçüm süresi yok; geçerli değerler: %2 (saniye).</translation>
    </message>
    <message>
        <source>Die Seite „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>“%1” adında bir sayfa yok; geçerli değerler: %2.</translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ ist ungültig.</source>
        <translation>“%1” görev kodu geçersiz.</translation>
    </message>
    <message>
        <source>Die Farben „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>“%1” adında renkler yok; geçerli değerler: %2.</translation>
    </message>
    <message>
        <source>Der Ton „%1“ geht nicht; möglich sind %2.</source>
        <translation>“%1” ses ayarı geçersiz; geçerli değerler: %2.</translation>
    </message>
    <message>
        <source>Die Apparatur „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>“%1” adında bir düzenek yok; geçerli değerler: %2.</translation>
    </message>
    <message>
        <source>Nicht verwendet (unbekannt oder ungültig): %1</source>
        <translation>Kullanılmadı (bilinmiyor veya geçersiz): %1</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>“%1” dili yok; şunlardan birini seçin: %2.</translation>
    </message>
    <message>
        <source>Den Startwert „%1“ gibt es nicht; möglich sind 1 bis %2 Buchstaben, Ziffern und Bindestriche.</source>
        <translation>“%1” başlangıç değeri geçersiz; geçerli olan: 1 ile %2 arasında harf, rakam ve kısa çizgi.</translation>
    </message>
    <message>
        <source>Die Sperre „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>“%1” adında kilit yok; geçerli değerler: %2.</translation>
    </message>
    <message>
        <source>Den Teil „%1“ gibt es nicht; verbergen lassen sich %2.</source>
        <translation>“%1” adında bölüm yok; gizlenebilenler: %2.</translation>
    </message>
    <message>
        <source>Die Selbstkontrolle „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>“%1” adında öz denetim yok; geçerli değerler: %2.</translation>
    </message>
</context>
<context>
    <name>Nuclide</name>
    <message>
        <source>Tritium (H-3)</source>
        <translation>Trityum H-3</translation>
    </message>
    <message>
        <source>12 Jahre 120 Tage</source>
        <translation>12 yıl 120 gün</translation>
    </message>
    <message>
        <source>Kohlenstoff (C-14)</source>
        <translation>Karbon C-14</translation>
    </message>
    <message>
        <source>5730 Jahre</source>
        <translation>5730 yıl</translation>
    </message>
    <message>
        <source>Phosphor (P-32)</source>
        <translation>Fosfor P-32</translation>
    </message>
    <message>
        <source>14 Tage 6 Stunden</source>
        <translation>14 gün 6 saat</translation>
    </message>
    <message>
        <source>Krypton (Kr-85)</source>
        <translation>Kripton Kr-85</translation>
    </message>
    <message>
        <source>10 Jahre 264 Tage</source>
        <translation>10 yıl 264 gün</translation>
    </message>
    <message>
        <source>Argon (Ar-42)</source>
        <translation>Argon Ar-42</translation>
    </message>
    <message>
        <source>32 Jahre 328 Tage</source>
        <translation>32 yıl 328 gün</translation>
    </message>
    <message>
        <source>Argon (Ar-41)</source>
        <translation>Argon Ar-41</translation>
    </message>
    <message>
        <source>1 Stunde 49,7 Min.</source>
        <translation>1 saat 49,7 dk.</translation>
    </message>
    <message>
        <source>Jod (I-131)</source>
        <translation>İyot I-131</translation>
    </message>
    <message>
        <source>8 Tage 36 Minuten</source>
        <translation>8 gün 36 dakika</translation>
    </message>
    <message>
        <source>Cäsium (Cs-137)</source>
        <translation>Sezyum Cs-137</translation>
    </message>
    <message>
        <source>30 Jahre 29 Tage</source>
        <translation>30 yıl 29 gün</translation>
    </message>
    <message>
        <source>Yttrium (Y-90)</source>
        <translation>İtriyum Y-90</translation>
    </message>
    <message>
        <source>Blei (Pb-210)</source>
        <translation>Kurşun-210</translation>
    </message>
    <message>
        <source>22 Jahre</source>
        <translation>22 yıl</translation>
    </message>
    <message>
        <source>2 Tage 16,1 Stunden</source>
        <translation>2 gün 16,1 saat</translation>
    </message>
</context>
<context>
    <name>SelfCheck</name>
    <message>
        <source>Geben Sie Emax und seine Unsicherheit als positive Zahlen in MeV ein; dieser Versuch zählt nicht.</source>
        <translation>Emax&apos;ı ve belirsizliğini MeV cinsinden pozitif sayılar olarak girin; bu deneme sayılmaz.</translation>
    </message>
    <message>
        <source>Richtig: Emax passt, und das Nuklid stimmt.</source>
        <translation>Doğru: Emax uyuyor ve izotop doğru.</translation>
    </message>
    <message>
        <source>Emax passt, aber prüfen Sie die Tabelle auf Daten noch einmal.</source>
        <translation>Emax uyuyor, ama Veri sayfasındaki tabloyu bir kez daha kontrol edin.</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber Emax liegt weiter als zwei Unsicherheiten vom richtigen Wert entfernt. Prüfen Sie den Anpassungsbereich.</source>
        <translation>İzotop doğru, ama Emax doğru değerden iki belirsizlikten daha uzak. Uydurma aralığını kontrol edin.</translation>
    </message>
    <message>
        <source>Weder Emax noch das Nuklid passen. Prüfen Sie den Anpassungsbereich und die Tabelle auf Daten.</source>
        <translation>Ne Emax ne de izotop uyuyor. Uydurma aralığını ve Veri sayfasındaki tabloyu kontrol edin.</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber die Unsicherheit ist größer als 10 % von Emax. Messen Sie genauer, etwa mit mehr Punkten oder längerer Messzeit.</source>
        <translation>İzotop doğru, ama belirsizlik Emax&apos;ın %10&apos;undan büyük. Daha hassas ölçün, örneğin daha çok noktayla ya da daha uzun ölçüm süresiyle.</translation>
    </message>
    <message>
        <source>Die Unsicherheit ist größer als 10 % von Emax, und das Nuklid stimmt nicht. Messen Sie genauer und prüfen Sie die Tabelle auf Daten.</source>
        <translation>Belirsizlik Emax&apos;ın %10&apos;undan büyük ve izotop doğru değil. Daha hassas ölçün ve Veri sayfasındaki tabloyu kontrol edin.</translation>
    </message>
    <message>
        <source>Versuche übrig: %1</source>
        <translation>Kalan deneme: %1</translation>
    </message>
    <message>
        <source>Versuche: beliebig viele</source>
        <translation>Deneme: sınırsız</translation>
    </message>
    <message>
        <source>Lösung: %1, Emax = %2 MeV</source>
        <translation>Cevap: %1, Emax = %2 MeV</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Versuche</source>
        <translation>Öz denetim, denemeler</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%2 denemeden %1</translation>
    </message>
    <message>
        <source>%1 (beliebig viele)</source>
        <translation>%1 (sınırsız)</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Emax</source>
        <translation>Öz denetim, Emax</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Nuklid</source>
        <translation>Öz denetim, izotop</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Ergebnis</source>
        <translation>Öz denetim, sonuç</translation>
    </message>
    <message>
        <source>noch nicht geprüft</source>
        <translation>henüz kontrol edilmedi</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Lösung gezeigt</source>
        <translation>Öz denetim, gösterilen cevap</translation>
    </message>
</context>
<context>
    <name>SeriesPage</name>
    <message>
        <source>Diagramm der Messreihe</source>
        <translation>Ölçüm serisinin grafiği</translation>
    </message>
    <message>
        <source>Gemessene Zählrate N/t mit Fehlerbalken über der Energie Ek in MeV für das gewählte Präparat (Messpunkte: %1) und als Kurve die vom Modell erwartete Zählrate.</source>
        <translation>Seçilen kaynak için Ek enerjisine (MeV) karşı hata çubuklu ölçülen sayım hızı N/t (ölçüm noktaları: %1) ve eğri olarak modelin beklediği sayım hızı.</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Kaynak X</translation>
    </message>
    <message>
        <source>Zählrate ohne Nullrate in 1/s</source>
        <translation>Fon çıkarılmış sayım hızı (1/s)</translation>
    </message>
    <message>
        <source>Zählrate in 1/s</source>
        <translation>Sayım hızı (1/s)</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> (MeV)</translation>
    </message>
    <message>
        <source>erwartet (Modell)</source>
        <translation>beklenen (model)</translation>
    </message>
    <message>
        <source>gemessen minus Nullrate, mit Fehler</source>
        <translation>ölçülen eksi fon, hatasıyla</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t = √N/t</source>
        <translation>ölçülen, hata ΔN/t = √N/t</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t ≈ √(N/2)/t</source>
        <translation>ölçülen, hata ΔN/t ≈ √(N/2)/t</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>B in T</source>
        <translation>B (T)</translation>
    </message>
    <message>
        <source>Ek in MeV</source>
        <translation>Ek (MeV)</translation>
    </message>
    <message>
        <source>t in s</source>
        <translation>t (s)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>N/t in 1/s</source>
        <translation>N/t (1/s)</translation>
    </message>
    <message>
        <source>ΔN/t in 1/s</source>
        <translation>ΔN/t (1/s)</translation>
    </message>
    <message>
        <source>netto in 1/s</source>
        <translation>net (1/s)</translation>
    </message>
    <message>
        <source>Δnetto in 1/s</source>
        <translation>Δnet (1/s)</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Ölçüm serisi</translation>
    </message>
    <message>
        <source>Jede Messung, die bis zum Ende der Messzeit läuft, kommt als neue Zeile hinzu. Die Messreihe gilt nur, solange das Programm läuft.</source>
        <translation>Ölçüm süresinin sonuna kadar süren her ölçüm, yeni bir satır olarak eklenir. Ölçüm serisi yalnızca program açık olduğu sürece saklanır.</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Ölçüm serisinin tablosu</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Messreihe als Tabelle in die Zwischenablage kopieren</source>
        <translation>Ölçüm serisini tablo olarak panoya kopyala</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen</source>
        <translation>Ölçüm serisindeki tüm ölçümleri sil</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Kurie-Diagramm und Maximalenergie aus den Messungen des gewählten Präparats</source>
        <translation>Seçilen kaynağın ölçümlerinden Kurie grafiği ve maksimum enerji</translation>
    </message>
    <message>
        <source>Messreihe löschen</source>
        <translation>Ölçüm serisini sil</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen?</source>
        <translation>Ölçüm serisindeki tüm ölçümler silinsin mi?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>SpectrumPlot</name>
    <message>
        <source>Energiespektrum des gewählten Präparats</source>
        <translation>Seçilen kaynağın enerji spektrumu</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt.</source>
        <translation>Kaynak bilinmiyor: Spektrumu burada gösterilmez.</translation>
    </message>
    <message>
        <source>Diagramm: Zählrate N über der kinetischen Energie Ek in MeV für %1, von 0 bis Emax = %2 MeV.</source>
        <translation>Grafik: %1 için kinetik enerjiye (Ek, MeV) karşı sayım hızı N; 0 ile Emax = %2 MeV arası.</translation>
    </message>
    <message>
        <source>Spektrum des Präparats X</source>
        <translation>X kaynağının spektrumu</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt. Nehmen Sie es mit der Messreihe auf.</source>
        <translation>Kaynak bilinmiyor: Spektrumu burada gösterilmez. Spektrumu bir ölçüm serisiyle kaydedin.</translation>
    </message>
    <message>
        <source>Spektrum von %1</source>
        <translation>%1 spektrumu</translation>
    </message>
    <message>
        <source>Spektrum des Präparats</source>
        <translation>Kaynağın spektrumu</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> (MeV)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Magnetfeldspektrometer für Betastrahlung</source>
        <translation>Beta ışıması için manyetik spektrometre</translation>
    </message>
    <message>
        <source>Bedienung für Bildschirmleser</source>
        <translation>Ekran okuyucular için denetimler</translation>
    </message>
    <message>
        <source>Magnetische Flussdichte</source>
        <translation>Manyetik akı yoğunluğu</translation>
    </message>
    <message>
        <source>Präparate</source>
        <translation>Kaynaklar</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Ölçüm serisinin tablosu</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Uydurma sonucu</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <comment>file name of the saved plot</comment>
        <translation>Ölçüm-serisi</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <comment>file name of the saved plot</comment>
        <translation>Kurie-grafiği</translation>
    </message>
    <message>
        <source>Vollbild ein/aus</source>
        <translation>Tam ekran aç/kapat</translation>
    </message>
    <message>
        <source>Originalgröße (1:1)</source>
        <translation>Gerçek boyut (1:1)</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Büyüt</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Küçült</translation>
    </message>
    <message>
        <source>Projektorfarben (hell)</source>
        <translation>Projektör renkleri (açık)</translation>
    </message>
    <message>
        <source>Ton: Klicks des Zählrohrs</source>
        <translation>Ses: GM tüpünün tıkırtıları</translation>
    </message>
    <message>
        <source>Apparatur …</source>
        <translation>Düzenek …</translation>
    </message>
    <message>
        <source>Präparat aufdecken</source>
        <translation>Kaynağı açıkla</translation>
    </message>
    <message>
        <source>Das unbekannte Präparat jetzt aufdecken?</source>
        <translation>Bilinmeyen kaynak şimdi açıklansın mı?</translation>
    </message>
    <message>
        <source>Aufdecken</source>
        <translation>Açıkla</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Präparat aufgedeckt</source>
        <translation>Kaynak açıklandı</translation>
    </message>
    <message>
        <source>Das Präparat X ist %1.</source>
        <translation>Kaynak X: %1.</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Çalışma alanı</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>GM tüpü</translation>
    </message>
    <message>
        <source>Zählrohröffnung</source>
        <translation>GM tüpünün penceresi</translation>
    </message>
    <message>
        <source>Zähldraht</source>
        <translation>Sayaç teli</translation>
    </message>
    <message>
        <source>Leitung zum Zähler</source>
        <translation>Sayaca giden kablo</translation>
    </message>
    <message>
        <source>Leitung zur Feldregelung</source>
        <translation>Alan ayarına giden kablo</translation>
    </message>
    <message>
        <source>reale Apparatur</source>
        <translation>gerçek düzenek</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Präparathalter</source>
        <translation>Kaynak tutucu</translation>
    </message>
    <message>
        <source>Leitung zur Präparatwahl</source>
        <translation>Kaynak seçicisine giden kablo</translation>
    </message>
    <message>
        <source>Rahmen der Schaltflächen</source>
        <translation>Düğmelerin çerçevesi</translation>
    </message>
    <message>
        <source>linker Spaltblock</source>
        <translation>sol yarık bloğu</translation>
    </message>
    <message>
        <source>rechter Spaltblock</source>
        <translation>sağ yarık bloğu</translation>
    </message>
    <message>
        <source>Umriss des Präparathalters</source>
        <translation>Kaynak tutucunun dış çizgisi</translation>
    </message>
    <message>
        <source>Umriss des Zählrohrs</source>
        <translation>GM tüpünün dış çizgisi</translation>
    </message>
    <message>
        <source>Argon-42</source>
        <translation>Argon-42</translation>
    </message>
    <message>
        <source>Phosphor-32</source>
        <translation>Fosfor-32</translation>
    </message>
    <message>
        <source>Tritium</source>
        <translation>Trityum</translation>
    </message>
    <message>
        <source>Krypton-85</source>
        <translation>Kripton-85</translation>
    </message>
    <message>
        <source>Kohlenstoff-14</source>
        <translation>Karbon-14</translation>
    </message>
    <message>
        <source>Argon-41</source>
        <translation>Argon-41</translation>
    </message>
    <message>
        <source>Jod-131</source>
        <translation>İyot-131</translation>
    </message>
    <message>
        <source>Cäsium-137</source>
        <translation>Sezyum-137</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Manyetik alan</translation>
    </message>
    <message>
        <source>Elektronenbahnen im Magnetfeld</source>
        <translation>Manyetik alandaki elektron yörüngeleri</translation>
    </message>
    <message>
        <source>Yttrium-90</source>
        <translation>İtriyum-90</translation>
    </message>
    <message>
        <source>Blei-210</source>
        <translation>Kurşun-210</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat X</source>
        <translation>Bilinmeyen kaynak X</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Sayaç</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Çerçeve</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Ölçümün ilerlemesi</translation>
    </message>
    <message>
        <source>Messdauer</source>
        <translation>Geçen süre</translation>
    </message>
    <message>
        <source>Zählrate</source>
        <translation>Sayım hızı</translation>
    </message>
    <message>
        <source>Energie am Zählrohr</source>
        <translation>GM tüpündeki enerji</translation>
    </message>
    <message>
        <source>Regelung des Magnetfeldes</source>
        <translation>Manyetik alan ayarı</translation>
    </message>
    <message>
        <source>       Regelung des Magnetfeldes  </source>
        <translation>              Manyetik alan ayarı   </translation>
    </message>
    <message>
        <source>magnetische Flußdichte (Tesla)</source>
        <translation>manyetik akı yoğunluğu (tesla)</translation>
    </message>
    <message>
        <source>magnetische Flussdichte in Tesla</source>
        <translation>Tesla cinsinden manyetik akı yoğunluğu</translation>
    </message>
    <message>
        <source>Stärke des Magnetfeldes</source>
        <translation>Manyetik alanın şiddeti</translation>
    </message>
    <message>
        <source>      Präparate   </source>
        <translation>      Kaynaklar   </translation>
    </message>
    <message>
        <source>reine Beta-Strahler</source>
        <translation>saf beta yayıcılar</translation>
    </message>
    <message>
        <source>Beta-Gamma-Strahler</source>
        <translation>beta-gama yayıcılar</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>Ayırma çizgisi</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Veri</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Unterlage</source>
        <translation>Altlık</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>schließen</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Sitzung öffnen</source>
        <translation>Oturum dosyası aç</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1);;Alle Dateien (*)</source>
        <translation>Oturum dosyaları (*.%1);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Messprotokoll drucken</source>
        <translation>Ölçüm raporunu yazdır</translation>
    </message>
    <message>
        <source>

Die Messreihe und die Einstellungen bleiben, wie sie waren.</source>
        <translation>

Ölçüm serisi ve ayarlar olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ ersetzt die Messreihe, die jetzt %2 Messungen hat. Wer sie behalten will, speichert sie vorher.</source>
        <translation>“%1” dosyasındaki oturum, şu anda %2 ölçüm içeren ölçüm serisinin yerini alır. Seriyi saklamak isteyen, önce onu kaydetmelidir.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht speichern. %2</source>
        <translation>“%1” dosyası kaydedilemedi. %2</translation>
    </message>
    <message>
        <source>Messreihe.%1</source>
        <comment>file name</comment>
        <translation>Ölçüm-serisi.%1</translation>
    </message>
    <message>
        <source>Sitzung speichern</source>
        <translation>Oturumu kaydet</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1)</source>
        <translation>Oturum dosyaları (*.%1)</translation>
    </message>
    <message>
        <source>Messreihe als CSV speichern</source>
        <translation>Ölçüm serisini CSV olarak kaydet</translation>
    </message>
    <message>
        <source>Messreihe.csv</source>
        <comment>file name</comment>
        <translation>Ölçüm-serisi.csv</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tabloları (*.csv)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG resmi (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG çizimi (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>Grafiği kaydet</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Ölçüm raporu</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>Yazıcıya ulaşılamıyor.</translation>
    </message>
    <message>
        <source>Messprotokoll speichern</source>
        <translation>Ölçüm raporunu kaydet</translation>
    </message>
    <message>
        <source>Messprotokoll.pdf</source>
        <comment>file name</comment>
        <translation>Ölçüm-raporu.pdf</translation>
    </message>
    <message>
        <source>Elektronenbahnen des unbekannten Präparats X bei B = %1 T</source>
        <translation>Bilinmeyen X kaynağının elektron yörüngeleri, B = %1 T</translation>
    </message>
    <message>
        <source>Elektronenbahnen von %1 bis Emax = %2 MeV bei B = %3 T</source>
        <translation>Elektron yörüngeleri: %1, Emax = %2 MeV değerine kadar, B = %3 T</translation>
    </message>
    <message>
        <source>; das Zählrohr wird erreicht, von Elektronen mit %1 MeV.</source>
        <translation>; GM tüpüne %1 MeV enerjili elektronlar ulaşıyor.</translation>
    </message>
    <message>
        <source>; das Zählrohr wird nicht erreicht (dafür bräuchten die Elektronen %1 MeV).</source>
        <translation>; GM tüpüne elektron ulaşmıyor (bunun için elektronların %1 MeV enerjisi olması gerekirdi).</translation>
    </message>
    <message>
        <source>B = %1 T, Ek = %2 MeV</source>
        <translation>B = %1 T, Ek = %2 MeV</translation>
    </message>
    <message>
        <source>Messung beendet: %1 Impulse in %2</source>
        <translation>Ölçüm bitti: %2 içinde %1 atım</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ weicht von dem ab, was die Lehrkraft für diese Unterrichtsstunde festgelegt hat (Präparat, Magnetfeld, Messzeit oder Apparatur).</source>
        <translation>“%1” dosyasındaki oturum, öğretmenin bu ders için sabitlediklerinden farklı (kaynak, manyetik alan, ölçüm süresi veya düzenek).</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten …</source>
        <translation>Ders hazırla …</translation>
    </message>
</context>
<context>
    <name>UnknownSampleDialog</name>
    <message>
        <source>zufällig</source>
        <translation>rastgele</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat</source>
        <translation>Bilinmeyen kaynak</translation>
    </message>
    <message>
        <source>Welches Präparat sollen die Schülerinnen und Schüler bestimmen?
Es erscheint überall nur als „X“, bis Sie es aufdecken: Strg+Umschalt+U,
oder lange auf „Präparate“ drücken (mit der Maus: dort rechts klicken).</source>
        <translation>Öğrenciler hangi kaynağı belirlesin?
Siz açıklayana kadar her yerde yalnızca “X” olarak görünür: Ctrl+Shift+U
veya “Kaynaklar” yazısına uzun basın (fareyle: orada sağ tıklayın).</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe kopieren</source>
        <translation>Bu görevin bağlantısını kopyala</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe (kopiert):</source>
        <translation>Bu görevin bağlantısı (kopyalandı):</translation>
    </message>
</context>
<context>
    <name>lab</name>
    <message>
        <source>K in 1/(MeV·√s)</source>
        <translation>K (1/(MeV·√s))</translation>
    </message>
    <message>
        <source>ΔK in 1/(MeV·√s)</source>
        <translation>ΔK (1/(MeV·√s))</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (weniger als zwei verwendbare Messpunkte im Bereich)</source>
        <translation>Emax: uydurma yok (aralıkta kullanılabilir ölçüm noktası ikiden az)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (alle Messpunkte bei derselben Energie)</source>
        <translation>Emax: uydurma yok (tüm ölçüm noktaları aynı enerjide)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (die Gerade fällt nicht zur Achse ab)</source>
        <translation>Emax: uydurma yok (doğru, eksene doğru azalmıyor)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (ungültige Werte)</source>
        <translation>Emax: uydurma yok (geçersiz değerler)</translation>
    </message>
</context>
<context>
    <name>lesson::LessonPage</name>
    <message>
        <source>Präparat</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Manyetik alan</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Ölçüm süresi</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Düzenek</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analiz</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>Model eğrisi</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>Bilgi&apos;deki spektrum</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Veri</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>Otomatik ölçüm serisi</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Fon</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Ölçüm</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten</source>
        <translation>Ders hazırla</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>Präparat:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>İzotop:</translation>
    </message>
    <message>
        <source>Magnetfeld (Stellung):</source>
        <translation>Manyetik alan (konum):</translation>
    </message>
    <message>
        <source>Messzeit:</source>
        <translation>Ölçüm süresi:</translation>
    </message>
    <message>
        <source>Seite beim Start:</source>
        <translation>Başlangıçtaki sayfa:</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Renkler:</translation>
    </message>
    <message>
        <source>Ton:</source>
        <translation>Ses:</translation>
    </message>
    <message>
        <source>Apparatur:</source>
        <translation>Düzenek:</translation>
    </message>
    <message>
        <source>Startwert der Klasse:</source>
        <translation>Sınıfın başlangıç değeri:</translation>
    </message>
    <message>
        <source>wie das Gerät eingestellt ist</source>
        <translation>cihazın ayarına göre</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (gewählt)</source>
        <translation>bilinmeyen kaynak X olarak (seçilen)</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (zufällig)</source>
        <translation>bilinmeyen kaynak X olarak (rastgele)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>keine (die Apparatur)</source>
        <translation>yok (düzenek)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>klasik</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>projektör (açık)</translation>
    </message>
    <message>
        <source>Klicks des Zählrohrs</source>
        <translation>GM tüpünün tıkırtıları</translation>
    </message>
    <message>
        <source>ideal</source>
        <translation>ideal</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>gerçek okul düzeneği</translation>
    </message>
    <message>
        <source>ohne: jedes Gerät zieht anders</source>
        <translation>yok: her cihaz farklı çeker</translation>
    </message>
    <message>
        <source>Neuer Startwert</source>
        <translation>Yeni başlangıç değeri</translation>
    </message>
    <message>
        <source>Sperren (die Klasse kann es nicht ändern)</source>
        <translation>Kilitle (sınıf değiştiremez)</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Adresse des Programms an der Schule:</source>
        <translation>Programın okuldaki adresi:</translation>
    </message>
    <message>
        <source>Adresse des Programms:</source>
        <translation>Programın adresi:</translation>
    </message>
    <message>
        <source>Link zur Stunde:</source>
        <translation>Dersin bağlantısı:</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>QR-Code des Links</source>
        <translation>Bağlantının QR kodu</translation>
    </message>
    <message>
        <source>QR-Code speichern …</source>
        <translation>QR kodunu kaydet …</translation>
    </message>
    <message>
        <source>Handzettel als PDF …</source>
        <translation>Dağıtım notu PDF olarak …</translation>
    </message>
    <message>
        <source>Handzettel drucken …</source>
        <translation>Dağıtım notunu yazdır …</translation>
    </message>
    <message>
        <source>Sitzungsdatei …</source>
        <translation>Oturum dosyası …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>QR-Code speichern</source>
        <translation>QR kodunu kaydet</translation>
    </message>
    <message>
        <source>QR-Code.png</source>
        <comment>file name</comment>
        <translation>sd</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG resmi (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG çizimi (*.svg)</translation>
    </message>
    <message>
        <source>Handzettel speichern</source>
        <translation>Dağıtım notunu kaydet</translation>
    </message>
    <message>
        <source>Handzettel.pdf</source>
        <comment>file name</comment>
        <translation>Dagitim-notu.pdf</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF belgesi (*.pdf)</translation>
    </message>
    <message>
        <source>Handzettel</source>
        <translation>Dağıtım notu</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>Yazıcıya ulaşılamıyor.</translation>
    </message>
    <message>
        <source>Sitzungsdatei speichern</source>
        <translation>Oturum dosyasını kaydet</translation>
    </message>
    <message>
        <source>Unterrichtsstunde.betaspek</source>
        <comment>file name</comment>
        <translation>Ders.betaspek</translation>
    </message>
    <message>
        <source>Sitzungen (*.betaspek)</source>
        <translation>Oturum dosyaları (*.betaspek)</translation>
    </message>
    <message>
        <source>Als eine Datei …</source>
        <translation>Tek dosya olarak …</translation>
    </message>
    <message>
        <source>Selbstkontrolle:</source>
        <translation>Öz denetim:</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>1 Versuch</source>
        <translation>1 deneme</translation>
    </message>
    <message>
        <source>2 Versuche</source>
        <translation>2 deneme</translation>
    </message>
    <message>
        <source>beliebig viele, Lösung auf Wunsch</source>
        <translation>sınırsız, çözüm istek üzerine</translation>
    </message>
    <message>
        <source>QR-Code groß zeigen</source>
        <translation>QR kodunu büyük göster</translation>
    </message>
    <message>
        <source>bekannt, wie gewählt</source>
        <translation>bilinen, seçildiği gibi</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): das Programm braucht eine grafische Oberfläche.</source>
        <translation>Ekran bulunamadı (DISPLAY ayarlanmamış): Program grafik bir masaüstü ortamı gerektirir.</translation>
    </message>
    <message>
        <source>Kein Bildschirm erreichbar (DISPLAY=%1): das Programm braucht eine grafische Oberfläche.</source>
        <translation>Ekrana ulaşılamıyor (DISPLAY=%1): Program grafik bir masaüstü ortamı gerektirir.</translation>
    </message>
</context>
<context>
    <name>sessionio</name>
    <message>
        <source>de_DE</source>
        <comment>locale of the numbers in the messages</comment>
        <translation>tr_TR</translation>
    </message>
    <message>
        <source>„%1“</source>
        <comment>quotation marks</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>eine Liste</source>
        <translation>bir liste</translation>
    </message>
    <message>
        <source>ein Objekt</source>
        <translation>bir nesne</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>hiçbir şey</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> veya </translation>
    </message>
    <message>
        <source>Messung %1: </source>
        <translation>Ölçüm %1: </translation>
    </message>
    <message>
        <source>%1%2 (%3) %4; in der Datei steht %5.</source>
        <translation>%1%2 (%3) %4; dosyadaki değer: %5.</translation>
    </message>
    <message>
        <source>%1%2 (%3) fehlt.</source>
        <translation>%1%2 (%3) eksik.</translation>
    </message>
    <message>
        <source>muss eine ganze Zahl von %1 bis %2 sein</source>
        <translation>%1 ile %2 arasında bir tam sayı olmalıdır</translation>
    </message>
    <message>
        <source>muss true oder false sein</source>
        <translation>true veya false olmalıdır</translation>
    </message>
    <message>
        <source>muss eine Zahl von %1 bis %2 sein</source>
        <translation>%1 ile %2 arasında bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>muss %1 sein</source>
        <translation>%1 olmalıdır</translation>
    </message>
    <message>
        <source>die Beschreibung der Apparatur</source>
        <translation>düzeneğin tanımı</translation>
    </message>
    <message>
        <source>muss ein JSON-Objekt sein</source>
        <translation>bir JSON nesnesi olmalıdır</translation>
    </message>
    <message>
        <source>die Art der Apparatur</source>
        <translation>düzeneğin türü</translation>
    </message>
    <message>
        <source>die Dicke des Zählrohrfensters in mg/cm²</source>
        <translation>GM tüpü penceresinin mg/cm² cinsinden kalınlığı</translation>
    </message>
    <message>
        <source>die relative Breite Δp/p des Impulsfensters</source>
        <translation>momentum penceresinin bağıl genişliği Δp/p</translation>
    </message>
    <message>
        <source>die Totzeit des Zählrohrs in Sekunden</source>
        <translation>GM tüpünün saniye cinsinden ölü zamanı</translation>
    </message>
    <message>
        <source>die Aktivität des Präparats in kBq</source>
        <translation>kaynağın kBq cinsinden aktivitesi</translation>
    </message>
    <message>
        <source>muss eines der Präparate des Programms sein (%1)</source>
        <translation>programın kaynaklarından biri olmalıdır (%1)</translation>
    </message>
    <message>
        <source>passt nicht zu Präparat und Stellung; das Programm berechnet %1 %2</source>
        <translation>kaynak ve konumla uyuşmuyor; program %1 %2 hesaplıyor</translation>
    </message>
    <message>
        <source>Messung %1 ist kein JSON-Objekt, sondern %2.</source>
        <translation>Ölçüm %1 bir JSON nesnesi değil, %2.</translation>
    </message>
    <message>
        <source>das Präparat</source>
        <translation>kaynak</translation>
    </message>
    <message>
        <source>die Stellung des Magnetfeldes</source>
        <translation>alan ayarının konumu</translation>
    </message>
    <message>
        <source>die Messzeit t in Sekunden</source>
        <translation>saniye cinsinden ölçüm süresi t</translation>
    </message>
    <message>
        <source>muss eine Zahl über 0 und höchstens %1 sein</source>
        <translation>0&apos;dan büyük ve en fazla %1 olan bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>die Zahl der Impulse N</source>
        <translation>atım sayısı N</translation>
    </message>
    <message>
        <source>die Kennzeichnung als Nullratenmessung</source>
        <translation>fon ölçümü işareti</translation>
    </message>
    <message>
        <source>der Zähler</source>
        <translation>sayaç</translation>
    </message>
    <message>
        <source>die Flussdichte B in Tesla</source>
        <translation>tesla cinsinden akı yoğunluğu B</translation>
    </message>
    <message>
        <source>die Energie Ek in MeV</source>
        <translation>MeV cinsinden enerji Ek</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: die Angabe %1 fehlt.</source>
        <translation>Dosya bu programın bir oturum dosyası değil: %1 bilgisi eksik.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: als %1 steht %2 darin statt %3.</source>
        <translation>Dosya bu programın bir oturum dosyası değil: %1 olarak %3 yerine %2 yazıyor.</translation>
    </message>
    <message>
        <source>die Versionsnummer des Dateiformats</source>
        <translation>dosya biçiminin sürüm numarası</translation>
    </message>
    <message>
        <source>das gewählte Präparat</source>
        <translation>seçilen kaynak</translation>
    </message>
    <message>
        <source>die gewählte Messzeit in Sekunden</source>
        <translation>saniye cinsinden seçilen ölçüm süresi</translation>
    </message>
    <message>
        <source>die Liste der Einstellungen</source>
        <translation>ayarlar listesi</translation>
    </message>
    <message>
        <source>die Nullrate in 1/s</source>
        <translation>1/s cinsinden fon sayım hızı</translation>
    </message>
    <message>
        <source>muss eine Zahl von 0 bis %1 sein</source>
        <translation>0 ile %1 arasında bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>der Schalter für die Nullrate</source>
        <translation>fon sayım hızı anahtarı</translation>
    </message>
    <message>
        <source>der Schalter für die unbekannte Probe X</source>
        <translation>bilinmeyen X kaynağı anahtarı</translation>
    </message>
    <message>
        <source>die Messreihe</source>
        <translation>ölçüm serisi</translation>
    </message>
    <message>
        <source>muss eine Liste von Messungen sein</source>
        <translation>bir ölçüm listesi olmalıdır</translation>
    </message>
    <message>
        <source>Die Messreihe hat %1 Messungen; das Programm öffnet höchstens %2.</source>
        <translation>Ölçüm serisinde %1 ölçüm var; program en fazla %2 ölçüm açabilir.</translation>
    </message>
    <message>
        <source>Sie ist als UTF-16-Text gespeichert; das Programm liest nur UTF-8. Im Texteditor beim Speichern die Codierung UTF-8 wählen.</source>
        <translation>Dosya UTF-16 metni olarak kaydedilmiş; program yalnızca UTF-8 okur. Metin düzenleyicide kaydederken UTF-8 kodlamasını seçin.</translation>
    </message>
    <message>
        <source>Sie ist keine Textdatei, wie sie das Programm speichert: in Zeile %1 stehen Zeichen, die kein Text sind.</source>
        <translation>Dosya, programın kaydettiği türden bir metin dosyası değil: %1. satırda metin olmayan karakterler var.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihre Klammern sind viel zu tief ineinander verschachtelt.</source>
        <translation>Dosya bu programın bir oturum dosyası değil: Parantezleri çok fazla iç içe geçmiş.</translation>
    </message>
    <message>
        <source>Sie enthält zu viele Einträge.</source>
        <translation>Dosya çok fazla girdi içeriyor.</translation>
    </message>
    <message>
        <source>In Zeile %1 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in Ziffern mit Dezimalpunkt (etwa 0.52) und in vernünftiger Größe, Texte in Anführungszeichen.</source>
        <translation>%1. satırda programın okuyamadığı bir değer var. Sayılar ondalık noktalı rakamlarla (ör. 0.52) ve makul büyüklükte, metinler tırnak içinde yazılır.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr Inhalt ist kein JSON-Text.</source>
        <translation>Dosya bu programın bir oturum dosyası değil: İçeriği JSON metni değil.</translation>
    </message>
    <message>
        <source>Sie endet mitten im Text (Zeile %1): vermutlich wurde sie nicht vollständig gespeichert oder kopiert.</source>
        <translation>Dosya metnin ortasında bitiyor (%1. satır): Büyük olasılıkla tam olarak kaydedilmemiş veya kopyalanmamış.</translation>
    </message>
    <message>
        <source>In Zeile %1 ist ihr Text kein gültiges JSON. Zahlen stehen dort in Ziffern mit Dezimalpunkt (etwa 0.52), Texte in Anführungszeichen, Einträge durch Kommas getrennt.</source>
        <translation>%1. satırdaki metin geçerli bir JSON değil. Orada sayılar ondalık noktalı rakamlarla (ör. 0.52), metinler tırnak içinde yazılır, girdiler virgülle ayrılır.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen. %2</source>
        <translation>“%1” dosyası açılamıyor. %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1; eine Sitzungsdatei dieses Programms ist viel kleiner.</source>
        <translation>Dosya %1 sınırından büyük; bu programın bir oturum dosyası çok daha küçüktür.</translation>
    </message>
    <message>
        <source>Sie ist leer.</source>
        <translation>Dosya boş.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr JSON-Text ist kein Objekt mit geschweiften Klammern.</source>
        <translation>Dosya bu programın bir oturum dosyası değil: JSON metni, süslü parantezler içinde bir nesne değil.</translation>
    </message>
    <message>
        <source>Es gibt sie nicht (mehr).</source>
        <translation>Dosya yok (ya da artık yok).</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>Bu bir klasör, dosya değil.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht lesen; vielleicht fehlt die Berechtigung dazu.</source>
        <translation>Dosya okunamıyor; belki okuma izni yok.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht vollständig lesen.</source>
        <translation>Dosya tamamen okunamıyor.</translation>
    </message>
    <message>
        <source>Sie lässt sich dort nicht anlegen; vielleicht fehlt die Berechtigung für den Ordner.</source>
        <translation>Dosya orada oluşturulamıyor; belki klasör için izin yok.</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht vollständig schreiben; vielleicht ist der Datenträger voll.</source>
        <translation>Dosya tamamen yazılamadı; belki disk dolu.</translation>
    </message>
    <message>
        <source>die Einstellung der automatischen Messreihe</source>
        <translation>otomatik serinin ayarı</translation>
    </message>
    <message>
        <source>die erste Stellung der automatischen Messreihe</source>
        <translation>otomatik serinin ilk konumu</translation>
    </message>
    <message>
        <source>die letzte Stellung der automatischen Messreihe</source>
        <translation>otomatik serinin son konumu</translation>
    </message>
    <message>
        <source>die Schrittweite der automatischen Messreihe</source>
        <translation>otomatik serinin adımı</translation>
    </message>
    <message>
        <source>die Messzeit je Punkt der automatischen Messreihe in Sekunden</source>
        <translation>otomatik seride nokta başına saniye cinsinden ölçüm süresi</translation>
    </message>
    <message>
        <source>der Schalter für den Zeitraffer</source>
        <translation>hızlı mod anahtarı</translation>
    </message>
    <message>
        <source>der Anpassungsbereich der Auswertung</source>
        <translation>değerlendirmenin uydurma aralığı</translation>
    </message>
    <message>
        <source>die untere Grenze des Anpassungsbereichs in MeV</source>
        <translation>MeV cinsinden uydurma aralığının alt sınırı</translation>
    </message>
    <message>
        <source>die obere Grenze des Anpassungsbereichs in MeV</source>
        <translation>MeV cinsinden uydurma aralığının üst sınırı</translation>
    </message>
    <message>
        <source>darf nicht unter der unteren Grenze (%1) liegen</source>
        <translation>alt sınırdan (%1) küçük olmamalıdır</translation>
    </message>
    <message>
        <source>die Dauer einer Nullratenmessung in Sekunden</source>
        <translation>saniye cinsinden fon ölçümünün süresi</translation>
    </message>
    <message>
        <source>muss eine Liste von Namen sein</source>
        <translation>bir ad listesi olmalıdır</translation>
    </message>
    <message>
        <source>die Einstellung der Unterrichtsstunde</source>
        <translation>dersin ayarı</translation>
    </message>
    <message>
        <source>der Startwert der Klasse</source>
        <translation>sınıfın başlangıç değeri</translation>
    </message>
    <message>
        <source>muss aus 1 bis %1 Buchstaben, Ziffern und Bindestrichen bestehen</source>
        <translation>1 ile %1 arasında harf, rakam ve kısa çizgiden oluşmalıdır</translation>
    </message>
    <message>
        <source>die Liste der gesperrten Bedienelemente</source>
        <translation>kilitli denetimlerin listesi</translation>
    </message>
    <message>
        <source>die Liste der ausgeblendeten Teile</source>
        <translation>gizli bölümlerin listesi</translation>
    </message>
</context>
</TS>

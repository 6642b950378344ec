<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="de">
<context>
    <name>AnalysisPage</name>
    <message>
        <source>f</source>
        <comment>degrees of freedom</comment>
        <translation>ν</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <translation>Wykres Kuriego</translation>
    </message>
    <message>
        <source>K über der Energie Ek in MeV; Messpunkte mit Fehlerbalken: %1</source>
        <translation>K w funkcji energii Ek w MeV; punkty pomiarowe ze słupkami niepewności: %1</translation>
    </message>
    <message>
        <source>; die angepasste Gerade von %1 MeV bis %2 MeV schneidet die Energieachse bei %3.</source>
        <translation>; prosta dopasowana w zakresie od %1 MeV do %2 MeV przecina oś energii w punkcie %3.</translation>
    </message>
    <message>
        <source>; keine angepasste Gerade.</source>
        <translation>; brak dopasowanej prostej.</translation>
    </message>
    <message>
        <source>Pfeil links und rechts verschieben die untere Grenze des gelb hinterlegten Anpassungsbereichs, mit der Umschalttaste die obere Grenze; mit der Maus lassen sich die Grenzen ziehen.</source>
        <translation>Strzałki w lewo i w prawo przesuwają dolną granicę zakresu dopasowania zaznaczonego na żółto, a z klawiszem Shift – górną granicę; granice można też przeciągać myszą.</translation>
    </message>
    <message>
        <source>Kurie-Diagramm: %1</source>
        <translation>Wykres Kuriego: %1</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Źródło X</translation>
    </message>
    <message>
        <source>Für eine Gerade braucht es mindestens zwei Messpunkte mit Zählimpulsen im Anpassungsbereich.</source>
        <translation>Do wyznaczenia prostej potrzebne są co najmniej dwa punkty pomiarowe ze zliczeniami w zakresie dopasowania.</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> w MeV</translation>
    </message>
    <message>
        <source>Im Kurie-Diagramm steht über der Energie E nicht die Zählrate N, sondern K = √(N / (p · (E + E₀) · F(E))); dabei ist p = √(E² + 2 · E · E₀) der Impuls in MeV, E₀ = 0,511 MeV die Ruheenergie des Elektrons und F(E) der Fermi-Faktor. Weil das Spektrum N(E) = k · F(E) · (E + E₀) · p · (Emax − E)² ist, bleibt nach dem Teilen und Wurzelziehen K = √k · (Emax − E): eine fallende Gerade. Sie schneidet die Energieachse genau bei der Maximalenergie Emax, die man so auch aus Messpunkten deutlich unterhalb des Endes bestimmen kann.</source>
        <translation>Na wykresie Kuriego w funkcji energii E przedstawia się nie częstość zliczeń N, lecz K = √(N / (p · (E + E₀) · F(E))); przy tym p = √(E² + 2 · E · E₀) to pęd w MeV, E₀ = 0,511 MeV – energia spoczynkowa elektronu, a F(E) – czynnik Fermiego. Ponieważ widmo ma postać N(E) = k · F(E) · (E + E₀) · p · (Emax − E)², po podzieleniu i wyciągnięciu pierwiastka pozostaje K = √k · (Emax − E): prosta malejąca. Przecina ona oś energii dokładnie w punkcie energii maksymalnej Emax, którą można więc wyznaczyć nawet z punktów pomiarowych leżących wyraźnie poniżej końca widma.</translation>
    </message>
    <message>
        <source>Das Zählrohr zeigt auch ohne Elektronen im Mittel %1 Impulse pro Sekunde an; nahe Emax, wo die wahre Zählrate gegen null geht, überwiegt dieser Sockel, und die Punkte biegen von der Geraden nach oben in einen flachen Ausläufer ab, statt die Achse zu schneiden. Umgekehrt kann der Zähler nie mehr als %2 Impulse pro Sekunde anzeigen: Wo das Spektrum höher wäre, bleiben die Punkte unter der Geraden. Darum wird der Sockel vor dem Wurzelziehen abgezogen, und die Anpassung lässt den Ausläufer und übersteuerte Punkte (ab %3 Impulsen pro Sekunde) aus.</source>
        <translation>Licznik G-M nawet bez elektronów rejestruje impulsy ze średnią częstością %1 na sekundę; w pobliżu Emax, gdzie rzeczywista częstość zliczeń spada do zera, przeważa to tło i punkty odginają się od prostej w górę, przechodząc w płaski „ogon”, zamiast przecinać oś. Z drugiej strony przelicznik nigdy nie pokaże częstości większej niż %2 na sekundę: tam, gdzie widmo byłoby wyższe, punkty pozostają poniżej prostej. Dlatego tło odejmuje się przed wyciągnięciem pierwiastka, a dopasowanie pomija „ogon” i punkty nasycone (o częstości od %3 na sekundę).</translation>
    </message>
    <message>
        <source>Messpunkte mit N = 0 gehen nicht in die Anpassung ein: Aus null Impulsen folgt weder ein Wert für K noch ein Fehlerbalken. Sie erscheinen als Pfeil nach unten bis zur oberen Grenze, mit der null Impulse noch verträglich sind (90 %).</source>
        <translation>Punkty pomiarowe z N = 0 nie wchodzą do dopasowania: z zera impulsów nie wynika ani wartość K, ani słupek niepewności. Są pokazane jako strzałki skierowane w dół od górnej granicy, z którą zero impulsów jest jeszcze zgodne (90 %).</translation>
    </message>
    <message>
        <source>Der Zähler zeigt die Hälfte der Impulse an, die er ausgelöst hat; seine Anzeige N streut deshalb nur um etwa √(N/2) und bei hohen Zählraten noch weniger, nicht um √N. Die Fehlerbalken und die Gewichte der Anpassung folgen dieser Streuung.</source>
        <translation>Przelicznik pokazuje połowę impulsów, które do niego docierają; dlatego jego wskazanie N ma rozrzut tylko około √(N/2), a przy dużych częstościach zliczeń jeszcze mniejszy, a nie √N. Słupki niepewności i wagi w dopasowaniu uwzględniają ten rozrzut.</translation>
    </message>
    <message>
        <source>Weniger als zwei verwendbare Messpunkte im Bereich.</source>
        <translation>Mniej niż dwa użyteczne punkty pomiarowe w zakresie.</translation>
    </message>
    <message>
        <source>Alle Messpunkte bei derselben Energie.</source>
        <translation>Wszystkie punkty pomiarowe przy tej samej energii.</translation>
    </message>
    <message>
        <source>Die Gerade fällt nicht zur Achse ab.</source>
        <translation>Prosta nie opada w kierunku osi.</translation>
    </message>
    <message>
        <source>Ungültige Werte.</source>
        <translation>Nieprawidłowe wartości.</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Auswertung: Kurie-Diagramm</source>
        <translation>Analiza: wykres Kuriego</translation>
    </message>
    <message>
        <source>Kurie-Variable: eine Gerade, die bei Emax die Energieachse schneidet</source>
        <translation>Zmienna Kuriego: prosta, która przecina oś energii w punkcie Emax</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Wynik dopasowania</translation>
    </message>
    <message>
        <source>Untere Grenze zu kleineren Energien</source>
        <translation>Dolna granica w stronę mniejszych energii</translation>
    </message>
    <message>
        <source>Untere Grenze zu größeren Energien</source>
        <translation>Dolna granica w stronę większych energii</translation>
    </message>
    <message>
        <source>Obere Grenze zu kleineren Energien</source>
        <translation>Górna granica w stronę mniejszych energii</translation>
    </message>
    <message>
        <source>Obere Grenze zu größeren Energien</source>
        <translation>Górna granica w stronę większych energii</translation>
    </message>
    <message>
        <source>untere Grenze</source>
        <translation>dolna granica</translation>
    </message>
    <message>
        <source>obere Grenze</source>
        <translation>górna granica</translation>
    </message>
    <message>
        <source>Standardbereich</source>
        <translation>Zakres domyślny</translation>
    </message>
    <message>
        <source>Den Anpassungsbereich wieder automatisch wählen</source>
        <translation>Ponownie wybierz zakres dopasowania automatycznie</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung</source>
        <translation>Emax: brak dopasowania</translation>
    </message>
    <message>
        <source>Präparat X: Bestimmen Sie es mit der Tabelle unter „Daten“.</source>
        <translation>Źródło X: zidentyfikuj je za pomocą tabeli na stronie „Dane”.</translation>
    </message>
    <message>
        <source>Tabellenwert für %1: Emax = %2 MeV (grüne Marke)</source>
        <translation>Wartość tablicowa (%1): Emax = %2 MeV (zielony znacznik)</translation>
    </message>
    <message>
        <source>Anpassungsbereich: noch keine verwendbaren Messpunkte</source>
        <translation>Zakres dopasowania: brak jeszcze użytecznych punktów pomiarowych</translation>
    </message>
    <message>
        <source>Anpassungsbereich: %1 MeV bis %2 MeV</source>
        <translation>Zakres dopasowania: od %1 MeV do %2 MeV</translation>
    </message>
    <message>
        <source>Selbstkontrolle: Ihr Ergebnis prüfen</source>
        <translation>Samokontrola: sprawdź swój wynik</translation>
    </message>
    <message>
        <source>Emax in MeV</source>
        <translation>Emax w MeV</translation>
    </message>
    <message>
        <source>Aus Ihrer Anpassung übernommen; Sie können ihn ändern.</source>
        <translation>Przejęte z twojego dopasowania; możesz je zmienić.</translation>
    </message>
    <message>
        <source>Unsicherheit von Emax in MeV</source>
        <translation>Niepewność Emax w MeV</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Pokaż odpowiedź</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>Nuklid:</translation>
    </message>
    <message>
        <source>– bitte wählen –</source>
        <translation>– wybierz –</translation>
    </message>
    <message>
        <source>Nuklid, das Sie bestimmt haben</source>
        <translation>Nuklid, który rozpoznałeś</translation>
    </message>
    <message>
        <source>Wählen Sie das Nuklid, das zu Ihrer Messung passt.</source>
        <translation>Wybierz nuklid, który pasuje do twojego pomiaru.</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Emax und das Nuklid prüfen lassen</source>
        <translation>Sprawdź Emax i nuklid</translation>
    </message>
    <message>
        <source>Rückmeldung der Selbstkontrolle</source>
        <translation>Informacja zwrotna samokontroli</translation>
    </message>
</context>
<context>
    <name>ApparatusDialog</name>
    <message>
        <source>Apparatur</source>
        <translation>Układ pomiarowy</translation>
    </message>
    <message>
        <source>ideale Apparatur: jedes Elektron der eingestellten Energie wird gezählt</source>
        <translation>układ idealny: zliczany jest każdy elektron o nastawionej energii</translation>
    </message>
    <message>
        <source>reale Apparatur: wie ein Schulgerät mit Zählrohr</source>
        <translation>układ realny: jak szkolny zestaw z licznikiem G-M</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>domyślnie: %1</translation>
    </message>
    <message>
        <source>Zählrohrfenster (Glimmer) in mg/cm²</source>
        <translation>okienko licznika (mika) w mg/cm²</translation>
    </message>
    <message>
        <source>Impulsfenster Δp/p in %</source>
        <translation>okno pędu Δp/p w %</translation>
    </message>
    <message>
        <source>Totzeit des Zählrohrs in µs</source>
        <translation>czas martwy licznika w µs</translation>
    </message>
    <message>
        <source>Aktivität des Präparats in kBq</source>
        <translation>aktywność źródła w kBq</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Domyślne</translation>
    </message>
</context>
<context>
    <name>ApparatusSketch</name>
    <message>
        <source>Skizze des Spektrometers</source>
        <translation>Szkic spektrometru</translation>
    </message>
    <message>
        <source>Quadratisches Magnetfeld, das in die Zeichenebene hinein zeigt. Unten links das rote Präparat, oben rechts das Zählrohr. Ein gestrichelter Viertelkreis mit dem Radius r = 3 cm führt vom Präparat zum Zählrohr.</source>
        <translation>Kwadratowe pole magnetyczne skierowane za płaszczyznę rysunku. Na dole po lewej czerwone źródło, u góry po prawej licznik G-M. Przerywana ćwiartka okręgu o promieniu r = 3 cm prowadzi od źródła do licznika.</translation>
    </message>
    <message>
        <source>(homogenes Magnetfeld)</source>
        <translation>(jednorodne pole magn.)</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>Licznik G-M</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Simulation eines Magnetfeld-Betaspektrometers für den Physikunterricht: die Bahnen der Elektronen, ein Zählrohr, Messreihen und ihre Auswertung.</source>
        <translation>Symulacja magnetycznego spektrometru beta do lekcji fizyki: tory elektronów, licznik Geigera-Müllera, serie pomiarów i ich analiza.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>język</translation>
    </message>
    <message>
        <source>Mit diesem Präparat beginnen, z. B. P-32 oder Kr-85.</source>
        <translation>Rozpocznij od tego źródła, np. P-32 lub Kr-85.</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>źródło</translation>
    </message>
    <message>
        <source>Mit dieser Stellung des Reglers beginnen (%1 bis %2).</source>
        <translation>Rozpocznij od tej pozycji suwaka (od %1 do %2).</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>pozycja</translation>
    </message>
    <message>
        <source>Messzeit in Sekunden: %1 oder %2.</source>
        <translation>Czas pomiaru w sekundach: %1 lub %2.</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>Farben: classic (dunkel, wie gewohnt) oder projector (hell, für den Beamer). Ohne die Angabe gilt die zuletzt gewählte.</source>
        <translation>Kolory: classic (ciemne, jak zwykle) lub projector (jasne, do projektora). Bez tej opcji obowiązują kolory wybrane ostatnio.</translation>
    </message>
    <message>
        <source>Ein Klick für jeden gezählten Impuls: on oder off (aus, wenn nicht angegeben).</source>
        <translation>Kliknięcie przy każdym zliczonym impulsie: on lub off (wyłączone, jeśli nie podano).</translation>
    </message>
    <message>
        <source>Apparatur: ideal (wie gewohnt) oder real (Impulsfenster, Zählrohrfenster, Totzeit, Nullrate einer Schulapparatur).</source>
        <translation>Układ pomiarowy: ideal (jak zwykle) lub real (okno pędu, okienko licznika, czas martwy i tło szkolnego układu pomiarowego).</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung (.betaspek) öffnen.</source>
        <translation>Otwórz zapisaną sesję (.betaspek).</translation>
    </message>
    <message>
        <source>[Datei]</source>
        <translation>[plik]</translation>
    </message>
    <message>
        <source>%1: %2 Mehr mit --help.</source>
        <translation>%1: %2 Więcej: --help.</translation>
    </message>
    <message>
        <source>Nur eine Sitzungsdatei lässt sich öffnen, nicht %1.</source>
        <translation>Można otworzyć tylko jeden plik sesji, a nie %1.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1 (sonst die des Systems).</source>
        <translation>Język interfejsu: %1 (w przeciwnym razie język systemu).</translation>
    </message>
    <message>
        <source>Startwert der Zufallszahlen für eine Klasse (1 bis %1 Buchstaben, Ziffern und Bindestriche): Mit demselben Startwert und denselben Schritten zählen alle Programme dieselben Impulse.</source>
        <translation>Ziarno liczb losowych dla klasy (od 1 do %1 liter, cyfr i łączników): przy tym samym ziarnie i tych samych krokach każdy program zlicza te same impulsy.</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>ziarno</translation>
    </message>
    <message>
        <source>Diese Bedienelemente sperren, durch Kommas getrennt: %1.</source>
        <translation>Zablokuj te elementy sterowania, oddzielone przecinkami: %1.</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>Diese Teile verbergen, durch Kommas getrennt: %1.</source>
        <translation>Ukryj te części, oddzielone przecinkami: %1.</translation>
    </message>
    <message>
        <source>Selbstkontrolle bei einer unbekannten Probe: off (keine), 1 oder 2 Versuche (ohne die Angabe 2) oder any (beliebig viele, die Lösung nur auf Wunsch).</source>
        <translation>Samokontrola przy nieznanym źródle: off (brak), 1 lub 2 próby (bez podania 2) albo any (dowolnie wiele, odpowiedź tylko na życzenie).</translation>
    </message>
</context>
<context>
    <name>CounterClicks</name>
    <message>
        <source>Kein Tonausgabegerät gefunden: Die Klicks des Zählrohrs sind nicht zu hören. Alles andere arbeitet wie sonst.</source>
        <translation>Nie znaleziono urządzenia do odtwarzania dźwięku: kliknięć licznika G-M nie będzie słychać. Wszystko inne działa jak zwykle.</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <source>Präparat</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Messzeit in s</source>
        <translation>Czas pomiaru w s</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>Częstość zliczeń tła w 1/s</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Układ pomiarowy</translation>
    </message>
    <message>
        <source>real: Zählrohrfenster %1 mg/cm², Δp/p %2 %, Totzeit %3 µs, Aktivität %4 kBq</source>
        <translation>realny: okienko licznika %1 mg/cm², Δp/p %2 %, czas martwy %3 µs, aktywność %4 kBq</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Źródło X</translation>
    </message>
    <message>
        <source>: Messreihe</source>
        <translation>: seria pomiarów</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Zapisano</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Protokół pomiarów</translation>
    </message>
    <message>
        <source>d. MMMM yyyy, HH:mm &apos;Uhr&apos;</source>
        <comment>date and time of the record</comment>
        <translation>d MMMM yyyy, &apos;godz.&apos; HH:mm</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>Źródło: %1</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>Czas pomiaru: %1 s</translation>
    </message>
    <message>
        <source>Nullrate: %1 1/s</source>
        <translation>Częstość zliczeń tła: %1 1/s</translation>
    </message>
    <message>
        <source>Messungen: %1</source>
        <translation>Liczba pomiarów: %1</translation>
    </message>
    <message>
        <source>Tabellenwert %1 MeV</source>
        <translation>wartość tablicowa %1 MeV</translation>
    </message>
    <message>
        <source>Anpassung von %1 bis %2 MeV</source>
        <translation>Dopasowanie od %1 do %2 MeV</translation>
    </message>
    <message>
        <source>Noch keine Messungen.</source>
        <translation>Brak pomiarów.</translation>
    </message>
    <message>
        <source>… und %1 weitere Messungen (vollständig in der CSV-Datei)</source>
        <translation>… i dalsze pomiary w liczbie %1 (wszystkie w pliku CSV)</translation>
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
        <translation>%1, liczba masowa %2, liczba atomowa %3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Einige Daten der verwendeten Betastrahler:</source>
        <translation>Wybrane dane używanych emiterów beta:</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Nuklid</translation>
    </message>
    <message>
        <source>Halbwertszeit</source>
        <translation>Czas połowicznego rozpadu</translation>
    </message>
    <message>
        <source>Kernmasse des Präparats</source>
        <translation>Masa jądra nuklidu</translation>
    </message>
    <message>
        <source>Kernmasse des Tochteratoms</source>
        <translation>Masa jądra pochodnego</translation>
    </message>
    <message>
        <source>Masse des Elektrons: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0,000548579909 u</source>
        <translation>Masa elektronu: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0,000548579909 u</translation>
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
        <translation>Pole magnetyczne</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Datei</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Sitzung öffnen oder speichern, Messreihe als CSV-Tabelle, Diagramm speichern, Drucken</source>
        <translation>Otwieranie i zapisywanie sesji, seria pomiarów jako tabela CSV, zapis wykresu, drukowanie</translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung öffnen: Präparat, Einstellungen und Messreihe</source>
        <translation>Otwórz zapisaną sesję: źródło, ustawienia i serię pomiarów</translation>
    </message>
    <message>
        <source>Speichern…</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>Präparat, Einstellungen und Messreihe als Sitzungsdatei speichern</source>
        <translation>Zapisz źródło, ustawienia i serię pomiarów jako plik sesji</translation>
    </message>
    <message>
        <source>Speichern als CSV…</source>
        <translation>Zapisz jako CSV…</translation>
    </message>
    <message>
        <source>Die Messreihe als Tabelle für eine Tabellenkalkulation speichern</source>
        <translation>Zapisz serię pomiarów jako tabelę do arkusza kalkulacyjnego</translation>
    </message>
    <message>
        <source>Diagramm speichern…</source>
        <translation>Zapisz wykres…</translation>
    </message>
    <message>
        <source>Das Diagramm dieser Seite als Bild (PNG, SVG) oder PDF speichern</source>
        <translation>Zapisz wykres z tej strony jako obraz (PNG, SVG) lub PDF</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Ein Messprotokoll auf einer Seite drucken</source>
        <translation>Wydrukuj protokół pomiarów na jednej stronie</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Simulation für Schulen</source>
        <translation>Symulacja dla szkół</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>zum nächsten, zum vorigen Bedienelement</source>
        <translation>do następnego, do poprzedniego elementu sterującego</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>drückt den Knopf, der den Fokus hat</source>
        <translation>naciska przycisk, który ma fokus</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>wählen Präparat und Messzeit; Regler in kleinen Schritten</source>
        <translation>wybierają źródło i czas pomiaru; suwak małymi krokami</translation>
    </message>
    <message>
        <source>Bild↑, Bild↓, Pos1, Ende</source>
        <translation>PgUp, PgDn, Home, End</translation>
    </message>
    <message>
        <source>Regler in großen Schritten, an den Anfang, an das Ende</source>
        <translation>suwak dużymi krokami, na początek, na koniec</translation>
    </message>
    <message>
        <source>←, → im Kurie-Diagramm</source>
        <translation>←, → na wykresie Kuriego</translation>
    </message>
    <message>
        <source>untere Grenze des Bereichs, mit Umschalt die obere</source>
        <translation>dolna granica zakresu, z Shift – górna</translation>
    </message>
    <message>
        <source>Vollbild ein und aus</source>
        <translation>włącza i wyłącza pełny ekran</translation>
    </message>
    <message>
        <source>Strg+Plus, Strg+Minus, Strg+0</source>
        <translation>Ctrl+Plus, Ctrl+Minus, Ctrl+0</translation>
    </message>
    <message>
        <source>größer, kleiner, Originalgröße (1:1)</source>
        <translation>powiększenie, pomniejszenie, rozmiar oryginalny (1:1)</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Klawiatura</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Das Energiespektrum eines Betastrahlers</source>
        <translation>Widmo energetyczne emitera beta</translation>
    </message>
    <message>
        <source>Das Programm simuliert ein magnetisches Spektrometer, mit dem das Energiespektrum eines Betastrahlers aufgenommen wird. Die Elektronen aus dem Präparat durchlaufen in einem homogenen Magnetfeld einen Viertelkreis mit dem Radius &lt;i&gt;r&lt;/i&gt; = 3 cm und gelangen so in das Zählrohr. Nur Elektronen mit passender Energie treffen das Zählrohr: Mit der Flussdichte &lt;i&gt;B&lt;/i&gt; wählt man also die Energie der gezählten Elektronen. Ihre kinetische Energie ist</source>
        <translation>Program symuluje spektrometr magnetyczny, za pomocą którego rejestruje się widmo energetyczne emitera beta. Elektrony ze źródła poruszają się w jednorodnym polu magnetycznym po ćwiartce okręgu o promieniu &lt;i&gt;r&lt;/i&gt; = 3 cm i w ten sposób docierają do licznika Geigera-Müllera. Do licznika trafiają tylko elektrony o odpowiedniej energii: indukcją magnetyczną &lt;i&gt;B&lt;/i&gt; wybiera się więc energię zliczanych elektronów. Ich energia kinetyczna wynosi</translation>
    </message>
    <message>
        <source>Kinetische Energie der Elektronen, die das Zählrohr erreichen</source>
        <translation>Energia kinetyczna elektronów, które docierają do licznika G-M</translation>
    </message>
    <message>
        <source>Für die Zählrate &lt;i&gt;N&lt;/i&gt; bei dieser Energie gilt</source>
        <translation>Częstość zliczeń &lt;i&gt;N&lt;/i&gt; przy tej energii wynosi</translation>
    </message>
    <message>
        <source>Zählrate in Abhängigkeit von der kinetischen Energie</source>
        <translation>Częstość zliczeń w zależności od energii kinetycznej</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>gdzie</translation>
    </message>
    <message>
        <source>Fermi-Faktor F und seine Hilfsgröße x</source>
        <translation>Czynnik Fermiego F i jego wielkość pomocnicza x</translation>
    </message>
    <message>
        <source>Geschwindigkeit der Elektronen in Einheiten der Lichtgeschwindigkeit</source>
        <translation>Prędkość elektronów wyrażona w jednostkach prędkości światła</translation>
    </message>
    <message>
        <source>Dabei ist &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0,511 MeV die Ruheenergie des Elektrons, &lt;i&gt;e&lt;/i&gt; die Elementarladung, &lt;i&gt;r&lt;/i&gt; = 3 cm der Bahnradius, &lt;i&gt;c&lt;/i&gt; die Lichtgeschwindigkeit und &lt;i&gt;B&lt;/i&gt; die magnetische Flussdichte. &lt;i&gt;Z&lt;/i&gt;′ ist die Kernladungszahl des Tochterkerns, &lt;i&gt;k&lt;/i&gt; berücksichtigt die Aktivität des Präparats, und &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; ist die Maximalenergie der Betastrahlung.</source>
        <translation>Przy tym &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0,511 MeV to energia spoczynkowa elektronu, &lt;i&gt;e&lt;/i&gt; – ładunek elementarny, &lt;i&gt;r&lt;/i&gt; = 3 cm – promień toru, &lt;i&gt;c&lt;/i&gt; – prędkość światła, a &lt;i&gt;B&lt;/i&gt; – indukcja magnetyczna. &lt;i&gt;Z&lt;/i&gt;′ to liczba atomowa jądra pochodnego, &lt;i&gt;k&lt;/i&gt; uwzględnia aktywność źródła, a &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; to energia maksymalna promieniowania beta.</translation>
    </message>
    <message>
        <source>Die berechneten Zählraten werden zufällig gestreut, wie bei einer echten Messung. Eine Nullrate (Untergrund) wird nicht berücksichtigt.</source>
        <translation>Obliczone częstości zliczeń mają losowy rozrzut, jak w rzeczywistym pomiarze. Tło (promieniowanie tła) nie jest uwzględniane.</translation>
    </message>
</context>
<context>
    <name>LabTools</name>
    <message>
        <source>Automatische Messreihe und Nullrate</source>
        <translation>Automatyczna seria pomiarów i tło</translation>
    </message>
    <message>
        <source>Automatische Messreihe:</source>
        <translation>Seria automatyczna:</translation>
    </message>
    <message>
        <source>Stellung von</source>
        <translation>pozycja od</translation>
    </message>
    <message>
        <source>Messreihe ab Stellung</source>
        <translation>Seria od pozycji</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Messreihe bis Stellung</source>
        <translation>Seria do pozycji</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>krok</translation>
    </message>
    <message>
        <source>Schrittweite der Stellung</source>
        <translation>Krok pozycji</translation>
    </message>
    <message>
        <source>%1 s je Punkt</source>
        <translation>%1 s na punkt</translation>
    </message>
    <message>
        <source>Messzeit je Punkt</source>
        <translation>Czas pomiaru na punkt</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Zeitraffer</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Tempo der Messreihe</source>
        <translation>Tempo serii pomiarów</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Automatische Messreihe starten</source>
        <translation>Uruchom automatyczną serię pomiarów</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Zakończ serię</translation>
    </message>
    <message>
        <source>Nach dem laufenden Punkt aufhören</source>
        <translation>Zakończ po bieżącym punkcie</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Sofort aufhören; der angefangene Punkt wird verworfen</source>
        <translation>Przerwij natychmiast; rozpoczęty punkt zostanie odrzucony</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Nullrate einschalten</source>
        <translation>Włącz tło</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>Częstość zliczeń tła w 1/s</translation>
    </message>
    <message>
        <source>Nullrate messen</source>
        <translation>Zmierz tło</translation>
    </message>
    <message>
        <source>Ohne Präparat messen: nur die Nullrate, als eigene Zeile</source>
        <translation>Pomiar bez źródła: samo tło, jako osobny wiersz</translation>
    </message>
    <message>
        <source>für</source>
        <translation>przez</translation>
    </message>
    <message>
        <source>Dauer der Nullratenmessung in s</source>
        <translation>Czas pomiaru tła w s</translation>
    </message>
    <message>
        <source>Flussdichte B von %1 T bis %2 T</source>
        <translation>Indukcja magnetyczna B od %1 T do %2 T</translation>
    </message>
    <message>
        <source>Punkt %1 von %2</source>
        <translation>Punkt %1 z %2</translation>
    </message>
    <message>
        <source>%1 Punkte gemessen</source>
        <translation>Zmierzone punkty: %1</translation>
    </message>
</context>
<context>
    <name>LessonHandout</name>
    <message>
        <source>Präparat</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Pole magnetyczne</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Czas pomiaru</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Układ pomiarowy</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>Krzywa modelu</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>Widmo na stronie Info</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>Automatyczna seria pomiarów</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Bestimmen Sie Emax der unbekannten Probe X und identifizieren Sie das Nuklid.</source>
        <translation>Wyznacz Emax nieznanego źródła X i zidentyfikuj nuklid.</translation>
    </message>
    <message>
        <source>Messen Sie das Betaspektrum von %1 und bestimmen Sie daraus die Maximalenergie Emax.</source>
        <translation>Zmierz widmo beta źródła %1 i wyznacz z niego energię maksymalną Emax.</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>Źródło: %1</translation>
    </message>
    <message>
        <source>unbekannte Probe X</source>
        <translation>nieznane źródło X</translation>
    </message>
    <message>
        <source>Magnetfeld: Stellung %1 von 3200</source>
        <translation>Pole magnetyczne: pozycja %1 z 3200</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>Czas pomiaru: %1 s</translation>
    </message>
    <message>
        <source>Seite beim Start: %1</source>
        <translation>Strona na starcie: %1</translation>
    </message>
    <message>
        <source>Sprache: %1</source>
        <translation>Język: %1</translation>
    </message>
    <message>
        <source>Apparatur: %1</source>
        <translation>Układ pomiarowy: %1</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>realny układ szkolny</translation>
    </message>
    <message>
        <source>ideale Apparatur</source>
        <translation>układ idealny</translation>
    </message>
    <message>
        <source>Farben: %1</source>
        <translation>Kolory: %1</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>projektor (jasne)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>klasyczne</translation>
    </message>
    <message>
        <source>Ton: %1</source>
        <translation>Dźwięk: %1</translation>
    </message>
    <message>
        <source>an</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>Startwert der Klasse: %1</source>
        <translation>Ziarno klasy: %1</translation>
    </message>
    <message>
        <source>Gesperrt: %1</source>
        <translation>Zablokowane: %1</translation>
    </message>
    <message>
        <source>Ausgeblendet: %1</source>
        <translation>Ukryte: %1</translation>
    </message>
    <message>
        <source>Betaspektrometer: Aufgabe für die Stunde</source>
        <translation>Spektrometr beta: zadanie na lekcję</translation>
    </message>
</context>
<context>
    <name>LessonLocks</name>
    <message>
        <source>Für diese Unterrichtsstunde von der Lehrkraft festgelegt.</source>
        <translation>Ustawione przez nauczyciela na tę lekcję.</translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>Das Präparat „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Nie ma źródła „%1”; dostępne są: %2.</translation>
    </message>
    <message>
        <source>Die Stellung „%1“ gibt es nicht; möglich sind ganze Zahlen von %2 bis %3.</source>
        <translation>Nie ma pozycji „%1”; dozwolone są liczby całkowite od %2 do %3.</translation>
    </message>
    <message>
        <source>Die Messzeit „%1“ gibt es nicht; möglich sind %2 (Sekunden).</source>
        <translation>Nie ma czasu pomiaru „%1”; dostępne są: %2 (sekundy).</translation>
    </message>
    <message>
        <source>Die Seite „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Nie ma strony „%1”; dostępne są: %2.</translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ ist ungültig.</source>
        <translation>Kod zadania „%1” jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>Die Farben „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Nie ma kolorów „%1”; dostępne są %2.</translation>
    </message>
    <message>
        <source>Der Ton „%1“ geht nicht; möglich sind %2.</source>
        <translation>Nie ma ustawienia dźwięku „%1”; dostępne są %2.</translation>
    </message>
    <message>
        <source>Die Apparatur „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Nie ma układu pomiarowego „%1”; dostępne są %2.</translation>
    </message>
    <message>
        <source>Nicht verwendet (unbekannt oder ungültig): %1</source>
        <translation>Nie użyto (nieznane lub nieprawidłowe): %1</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Nie ma języka „%1”; możliwe są: %2.</translation>
    </message>
    <message>
        <source>Den Startwert „%1“ gibt es nicht; möglich sind 1 bis %2 Buchstaben, Ziffern und Bindestriche.</source>
        <translation>Nie ma ziarna „%1”; dostępne jest od 1 do %2 liter, cyfr i łączników.</translation>
    </message>
    <message>
        <source>Die Sperre „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Nie ma blokady „%1”; dostępne są %2.</translation>
    </message>
    <message>
        <source>Den Teil „%1“ gibt es nicht; verbergen lassen sich %2.</source>
        <translation>Nie ma części „%1”; ukryć można %2.</translation>
    </message>
    <message>
        <source>Die Selbstkontrolle „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Nie ma samokontroli „%1”; dostępne są %2.</translation>
    </message>
</context>
<context>
    <name>Nuclide</name>
    <message>
        <source>Tritium (H-3)</source>
        <translation>Tryt H-3</translation>
    </message>
    <message>
        <source>12 Jahre 120 Tage</source>
        <translation>12 lat 120 dni</translation>
    </message>
    <message>
        <source>Kohlenstoff (C-14)</source>
        <translation>Węgiel C-14</translation>
    </message>
    <message>
        <source>5730 Jahre</source>
        <translation>5730 lat</translation>
    </message>
    <message>
        <source>Phosphor (P-32)</source>
        <translation>Fosfor P-32</translation>
    </message>
    <message>
        <source>14 Tage 6 Stunden</source>
        <translation>14 dni 6 godzin</translation>
    </message>
    <message>
        <source>Krypton (Kr-85)</source>
        <translation>Krypton Kr-85</translation>
    </message>
    <message>
        <source>10 Jahre 264 Tage</source>
        <translation>10 lat 264 dni</translation>
    </message>
    <message>
        <source>Argon (Ar-42)</source>
        <translation>Argon Ar-42</translation>
    </message>
    <message>
        <source>32 Jahre 328 Tage</source>
        <translation>32 lata 328 dni</translation>
    </message>
    <message>
        <source>Argon (Ar-41)</source>
        <translation>Argon Ar-41</translation>
    </message>
    <message>
        <source>1 Stunde 49,7 Min.</source>
        <translation>1 godzina 49,7 min</translation>
    </message>
    <message>
        <source>Jod (I-131)</source>
        <translation>Jod I-131</translation>
    </message>
    <message>
        <source>8 Tage 36 Minuten</source>
        <translation>8 dni 36 minut</translation>
    </message>
    <message>
        <source>Cäsium (Cs-137)</source>
        <translation>Cez Cs-137</translation>
    </message>
    <message>
        <source>30 Jahre 29 Tage</source>
        <translation>30 lat 29 dni</translation>
    </message>
    <message>
        <source>Yttrium (Y-90)</source>
        <translation>Itr Y-90</translation>
    </message>
    <message>
        <source>Blei (Pb-210)</source>
        <translation>Ołów Pb-210</translation>
    </message>
    <message>
        <source>22 Jahre</source>
        <translation>22 lata</translation>
    </message>
    <message>
        <source>2 Tage 16,1 Stunden</source>
        <translation>2 dni 16,1 godziny</translation>
    </message>
</context>
<context>
    <name>SelfCheck</name>
    <message>
        <source>Geben Sie Emax und seine Unsicherheit als positive Zahlen in MeV ein; dieser Versuch zählt nicht.</source>
        <translation>Wpisz Emax i jego niepewność jako liczby dodatnie w MeV; ta próba się nie liczy.</translation>
    </message>
    <message>
        <source>Richtig: Emax passt, und das Nuklid stimmt.</source>
        <translation>Dobrze: Emax się zgadza i nuklid jest poprawny.</translation>
    </message>
    <message>
        <source>Emax passt, aber prüfen Sie die Tabelle auf Daten noch einmal.</source>
        <translation>Emax się zgadza, ale sprawdź jeszcze raz tabelę na stronie „Dane”.</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber Emax liegt weiter als zwei Unsicherheiten vom richtigen Wert entfernt. Prüfen Sie den Anpassungsbereich.</source>
        <translation>Nuklid jest poprawny, ale Emax leży dalej niż dwie niepewności od właściwej wartości. Sprawdź zakres dopasowania.</translation>
    </message>
    <message>
        <source>Weder Emax noch das Nuklid passen. Prüfen Sie den Anpassungsbereich und die Tabelle auf Daten.</source>
        <translation>Ani Emax, ani nuklid się nie zgadzają. Sprawdź zakres dopasowania i tabelę na stronie „Dane”.</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber die Unsicherheit ist größer als 10 % von Emax. Messen Sie genauer, etwa mit mehr Punkten oder längerer Messzeit.</source>
        <translation>Nuklid jest poprawny, ale niepewność jest większa niż 10 % Emax. Zmierz dokładniej, na przykład z większą liczbą punktów lub dłuższym czasem pomiaru.</translation>
    </message>
    <message>
        <source>Die Unsicherheit ist größer als 10 % von Emax, und das Nuklid stimmt nicht. Messen Sie genauer und prüfen Sie die Tabelle auf Daten.</source>
        <translation>Niepewność jest większa niż 10 % Emax, a nuklid nie jest poprawny. Zmierz dokładniej i sprawdź tabelę na stronie „Dane”.</translation>
    </message>
    <message>
        <source>Versuche übrig: %1</source>
        <translation>Pozostałe próby: %1</translation>
    </message>
    <message>
        <source>Versuche: beliebig viele</source>
        <translation>Próby: dowolnie wiele</translation>
    </message>
    <message>
        <source>Lösung: %1, Emax = %2 MeV</source>
        <translation>Odpowiedź: %1, Emax = %2 MeV</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Versuche</source>
        <translation>Samokontrola, próby</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 (beliebig viele)</source>
        <translation>%1 (dowolnie wiele)</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Emax</source>
        <translation>Samokontrola, Emax</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Nuklid</source>
        <translation>Samokontrola, nuklid</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Ergebnis</source>
        <translation>Samokontrola, wynik</translation>
    </message>
    <message>
        <source>noch nicht geprüft</source>
        <translation>jeszcze nie sprawdzono</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Lösung gezeigt</source>
        <translation>Samokontrola, pokazana odpowiedź</translation>
    </message>
</context>
<context>
    <name>SeriesPage</name>
    <message>
        <source>Diagramm der Messreihe</source>
        <translation>Wykres serii pomiarów</translation>
    </message>
    <message>
        <source>Gemessene Zählrate N/t mit Fehlerbalken über der Energie Ek in MeV für das gewählte Präparat (Messpunkte: %1) und als Kurve die vom Modell erwartete Zählrate.</source>
        <translation>Zmierzona częstość zliczeń N/t ze słupkami niepewności w funkcji energii Ek w MeV dla wybranego źródła (punkty pomiarowe: %1) oraz, jako krzywa, częstość zliczeń oczekiwana według modelu.</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Źródło X</translation>
    </message>
    <message>
        <source>Zählrate ohne Nullrate in 1/s</source>
        <translation>Częstość zliczeń bez tła w 1/s</translation>
    </message>
    <message>
        <source>Zählrate in 1/s</source>
        <translation>Częstość zliczeń w 1/s</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> w MeV</translation>
    </message>
    <message>
        <source>erwartet (Modell)</source>
        <translation>oczekiwane (model)</translation>
    </message>
    <message>
        <source>gemessen minus Nullrate, mit Fehler</source>
        <translation>zmierzone minus tło, z niepewnością</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t = √N/t</source>
        <translation>zmierzone, niepewność ΔN/t = √N/t</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t ≈ √(N/2)/t</source>
        <translation>zmierzone, niepewność ΔN/t ≈ √(N/2)/t</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>B in T</source>
        <translation>B w T</translation>
    </message>
    <message>
        <source>Ek in MeV</source>
        <translation>Ek w MeV</translation>
    </message>
    <message>
        <source>t in s</source>
        <translation>t w s</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>N/t in 1/s</source>
        <translation>N/t w 1/s</translation>
    </message>
    <message>
        <source>ΔN/t in 1/s</source>
        <translation>ΔN/t w 1/s</translation>
    </message>
    <message>
        <source>netto in 1/s</source>
        <translation>netto w 1/s</translation>
    </message>
    <message>
        <source>Δnetto in 1/s</source>
        <translation>Δnetto w 1/s</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Seria pomiarów</translation>
    </message>
    <message>
        <source>Jede Messung, die bis zum Ende der Messzeit läuft, kommt als neue Zeile hinzu. Die Messreihe gilt nur, solange das Programm läuft.</source>
        <translation>Każdy pomiar, który trwa do końca czasu pomiaru, zostaje dopisany jako nowy wiersz. Seria pomiarów istnieje tylko do zamknięcia programu.</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Tabela serii pomiarów</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Messreihe als Tabelle in die Zwischenablage kopieren</source>
        <translation>Skopiuj serię pomiarów jako tabelę do schowka</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen</source>
        <translation>Usuń wszystkie pomiary z serii</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Kurie-Diagramm und Maximalenergie aus den Messungen des gewählten Präparats</source>
        <translation>Wykres Kuriego i energia maksymalna z pomiarów wybranego źródła</translation>
    </message>
    <message>
        <source>Messreihe löschen</source>
        <translation>Usuń serię pomiarów</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen?</source>
        <translation>Usunąć wszystkie pomiary z serii?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>SpectrumPlot</name>
    <message>
        <source>Energiespektrum des gewählten Präparats</source>
        <translation>Widmo energetyczne wybranego źródła</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt.</source>
        <translation>Źródło jest nieznane, dlatego jego widmo nie jest tu pokazane.</translation>
    </message>
    <message>
        <source>Diagramm: Zählrate N über der kinetischen Energie Ek in MeV für %1, von 0 bis Emax = %2 MeV.</source>
        <translation>Wykres: częstość zliczeń N w funkcji energii kinetycznej Ek w MeV, źródło %1, od 0 do Emax = %2 MeV.</translation>
    </message>
    <message>
        <source>Spektrum des Präparats X</source>
        <translation>Widmo źródła X</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt. Nehmen Sie es mit der Messreihe auf.</source>
        <translation>Źródło jest nieznane, dlatego jego widmo nie jest tu pokazane. Zmierz je za pomocą serii pomiarów.</translation>
    </message>
    <message>
        <source>Spektrum von %1</source>
        <translation>Widmo: %1</translation>
    </message>
    <message>
        <source>Spektrum des Präparats</source>
        <translation>Widmo źródła</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> w MeV</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Magnetfeldspektrometer für Betastrahlung</source>
        <translation>Spektrometr magnetyczny promieniowania beta</translation>
    </message>
    <message>
        <source>Bedienung für Bildschirmleser</source>
        <translation>Obsługa dla czytników ekranu</translation>
    </message>
    <message>
        <source>Magnetische Flussdichte</source>
        <translation>Indukcja magnetyczna</translation>
    </message>
    <message>
        <source>Präparate</source>
        <translation>Źródła</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Tabela serii pomiarów</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Wynik dopasowania</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <comment>file name of the saved plot</comment>
        <translation>Seria-pomiarów</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <comment>file name of the saved plot</comment>
        <translation>Wykres-Kuriego</translation>
    </message>
    <message>
        <source>Vollbild ein/aus</source>
        <translation>Pełny ekran wł./wył.</translation>
    </message>
    <message>
        <source>Originalgröße (1:1)</source>
        <translation>Rozmiar 1:1</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Projektorfarben (hell)</source>
        <translation>Kolory projektora (jasne)</translation>
    </message>
    <message>
        <source>Ton: Klicks des Zählrohrs</source>
        <translation>Dźwięk: kliknięcia licznika</translation>
    </message>
    <message>
        <source>Apparatur …</source>
        <translation>Układ pomiarowy …</translation>
    </message>
    <message>
        <source>Präparat aufdecken</source>
        <translation>Odkryj źródło</translation>
    </message>
    <message>
        <source>Das unbekannte Präparat jetzt aufdecken?</source>
        <translation>Odkryć teraz nieznane źródło?</translation>
    </message>
    <message>
        <source>Aufdecken</source>
        <translation>Odkryj</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Präparat aufgedeckt</source>
        <translation>Źródło odkryte</translation>
    </message>
    <message>
        <source>Das Präparat X ist %1.</source>
        <translation>Źródło X to %1.</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Obszar roboczy</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>Licznik</translation>
    </message>
    <message>
        <source>Zählrohröffnung</source>
        <translation>Okienko licznika G-M</translation>
    </message>
    <message>
        <source>Zähldraht</source>
        <translation>Drut anodowy</translation>
    </message>
    <message>
        <source>Leitung zum Zähler</source>
        <translation>Przewód do przelicznika</translation>
    </message>
    <message>
        <source>Leitung zur Feldregelung</source>
        <translation>Przewód do regulacji pola</translation>
    </message>
    <message>
        <source>reale Apparatur</source>
        <translation>układ realny</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Präparathalter</source>
        <translation>Uchwyt źródła</translation>
    </message>
    <message>
        <source>Leitung zur Präparatwahl</source>
        <translation>Przewód do wyboru źródła</translation>
    </message>
    <message>
        <source>Rahmen der Schaltflächen</source>
        <translation>Ramka przycisków</translation>
    </message>
    <message>
        <source>linker Spaltblock</source>
        <translation>lewy blok szczeliny</translation>
    </message>
    <message>
        <source>rechter Spaltblock</source>
        <translation>prawy blok szczeliny</translation>
    </message>
    <message>
        <source>Umriss des Präparathalters</source>
        <translation>Zarys uchwytu źródła</translation>
    </message>
    <message>
        <source>Umriss des Zählrohrs</source>
        <translation>Zarys licznika G-M</translation>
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
        <translation>Tryt</translation>
    </message>
    <message>
        <source>Krypton-85</source>
        <translation>Krypton-85</translation>
    </message>
    <message>
        <source>Kohlenstoff-14</source>
        <translation>Węgiel-14</translation>
    </message>
    <message>
        <source>Argon-41</source>
        <translation>Argon-41</translation>
    </message>
    <message>
        <source>Jod-131</source>
        <translation>Jod-131</translation>
    </message>
    <message>
        <source>Cäsium-137</source>
        <translation>Cez-137</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Pole magnetyczne</translation>
    </message>
    <message>
        <source>Elektronenbahnen im Magnetfeld</source>
        <translation>Tory elektronów w polu magnetycznym</translation>
    </message>
    <message>
        <source>Yttrium-90</source>
        <translation>Itr-90</translation>
    </message>
    <message>
        <source>Blei-210</source>
        <translation>Ołów-210</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat X</source>
        <translation>Nieznane źródło X</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Impulsy</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zeruj</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Postęp pomiaru</translation>
    </message>
    <message>
        <source>Messdauer</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>Zählrate</source>
        <translation>Częstość zliczeń</translation>
    </message>
    <message>
        <source>Energie am Zählrohr</source>
        <translation>Energia przy liczniku G-M</translation>
    </message>
    <message>
        <source>Regelung des Magnetfeldes</source>
        <translation>Regulacja pola magnetycznego</translation>
    </message>
    <message>
        <source>       Regelung des Magnetfeldes  </source>
        <translation>                  Regulacja pola  </translation>
    </message>
    <message>
        <source>magnetische Flußdichte (Tesla)</source>
        <translation>indukcja magnetyczna (tesla)</translation>
    </message>
    <message>
        <source>magnetische Flussdichte in Tesla</source>
        <translation>Indukcja magnetyczna w teslach</translation>
    </message>
    <message>
        <source>Stärke des Magnetfeldes</source>
        <translation>Wartość indukcji magnetycznej</translation>
    </message>
    <message>
        <source>      Präparate   </source>
        <translation>          Źródła   </translation>
    </message>
    <message>
        <source>reine Beta-Strahler</source>
        <translation>czyste emitery beta</translation>
    </message>
    <message>
        <source>Beta-Gamma-Strahler</source>
        <translation>emitery beta-gamma</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>Linia podziału</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Unterlage</source>
        <translation>Podkład</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Sitzung öffnen</source>
        <translation>Otwórz sesję</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1);;Alle Dateien (*)</source>
        <translation>Sesje (*.%1);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Messprotokoll drucken</source>
        <translation>Drukuj protokół pomiarów</translation>
    </message>
    <message>
        <source>

Die Messreihe und die Einstellungen bleiben, wie sie waren.</source>
        <translation>

Seria pomiarów i ustawienia pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ ersetzt die Messreihe, die jetzt %2 Messungen hat. Wer sie behalten will, speichert sie vorher.</source>
        <translation>Sesja z pliku „%1” zastąpi obecną serię pomiarów (liczba pomiarów: %2). Jeśli chcesz ją zachować, najpierw ją zapisz.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht speichern. %2</source>
        <translation>Nie udało się zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Messreihe.%1</source>
        <comment>file name</comment>
        <translation>Seria-pomiarów.%1</translation>
    </message>
    <message>
        <source>Sitzung speichern</source>
        <translation>Zapisz sesję</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1)</source>
        <translation>Sesje (*.%1)</translation>
    </message>
    <message>
        <source>Messreihe als CSV speichern</source>
        <translation>Zapisz serię pomiarów jako CSV</translation>
    </message>
    <message>
        <source>Messreihe.csv</source>
        <comment>file name</comment>
        <translation>Seria-pomiarów.csv</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>Tabele CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>Grafika SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>Zapisz wykres</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Protokół pomiarów</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>Nie można połączyć się z drukarką.</translation>
    </message>
    <message>
        <source>Messprotokoll speichern</source>
        <translation>Zapisz protokół pomiarów</translation>
    </message>
    <message>
        <source>Messprotokoll.pdf</source>
        <comment>file name</comment>
        <translation>Protokół-pomiarów.pdf</translation>
    </message>
    <message>
        <source>Elektronenbahnen des unbekannten Präparats X bei B = %1 T</source>
        <translation>Tory elektronów nieznanego źródła X przy B = %1 T</translation>
    </message>
    <message>
        <source>Elektronenbahnen von %1 bis Emax = %2 MeV bei B = %3 T</source>
        <translation>Tory elektronów (%1) do Emax = %2 MeV przy B = %3 T</translation>
    </message>
    <message>
        <source>; das Zählrohr wird erreicht, von Elektronen mit %1 MeV.</source>
        <translation>; do licznika G-M docierają elektrony o energii %1 MeV.</translation>
    </message>
    <message>
        <source>; das Zählrohr wird nicht erreicht (dafür bräuchten die Elektronen %1 MeV).</source>
        <translation>; do licznika G-M nie docierają żadne elektrony (potrzebowałyby energii %1 MeV).</translation>
    </message>
    <message>
        <source>B = %1 T, Ek = %2 MeV</source>
        <translation>B = %1 T, Ek = %2 MeV</translation>
    </message>
    <message>
        <source>Messung beendet: %1 Impulse in %2</source>
        <translation>Pomiar zakończony: liczba impulsów %1, czas %2</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ weicht von dem ab, was die Lehrkraft für diese Unterrichtsstunde festgelegt hat (Präparat, Magnetfeld, Messzeit oder Apparatur).</source>
        <translation>Sesja z „%1” różni się od tego, co nauczyciel ustawił na tę lekcję (źródło, pole magnetyczne, czas pomiaru lub układ pomiarowy).</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten …</source>
        <translation>Przygotuj lekcję …</translation>
    </message>
</context>
<context>
    <name>UnknownSampleDialog</name>
    <message>
        <source>zufällig</source>
        <translation>losowo</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat</source>
        <translation>Nieznane źródło</translation>
    </message>
    <message>
        <source>Welches Präparat sollen die Schülerinnen und Schüler bestimmen?
Es erscheint überall nur als „X“, bis Sie es aufdecken: Strg+Umschalt+U,
oder lange auf „Präparate“ drücken (mit der Maus: dort rechts klicken).</source>
        <translation>Które źródło mają zidentyfikować uczniowie?
Wszędzie jest ono oznaczone tylko jako „X”, dopóki go nie odkryjesz: Ctrl+Shift+U
lub długie naciśnięcie na „Źródła” (myszą: kliknij tam prawym przyciskiem).</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe kopieren</source>
        <translation>Kopiuj link do tego zadania</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe (kopiert):</source>
        <translation>Link do tego zadania (skopiowany):</translation>
    </message>
</context>
<context>
    <name>lab</name>
    <message>
        <source>K in 1/(MeV·√s)</source>
        <translation>K w 1/(MeV·√s)</translation>
    </message>
    <message>
        <source>ΔK in 1/(MeV·√s)</source>
        <translation>ΔK w 1/(MeV·√s)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (weniger als zwei verwendbare Messpunkte im Bereich)</source>
        <translation>Emax: brak dopasowania (mniej niż dwa użyteczne punkty pomiarowe w zakresie)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (alle Messpunkte bei derselben Energie)</source>
        <translation>Emax: brak dopasowania (wszystkie punkty pomiarowe przy tej samej energii)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (die Gerade fällt nicht zur Achse ab)</source>
        <translation>Emax: brak dopasowania (prosta nie opada w kierunku osi)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (ungültige Werte)</source>
        <translation>Emax: brak dopasowania (nieprawidłowe wartości)</translation>
    </message>
</context>
<context>
    <name>lesson::LessonPage</name>
    <message>
        <source>Präparat</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Pole magnetyczne</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Czas pomiaru</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Układ pomiarowy</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analiza</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>Krzywa modelu</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>Widmo na stronie Info</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Dane</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>Automatyczna seria pomiarów</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten</source>
        <translation>Przygotuj lekcję</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Präparat:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>Nuklid:</translation>
    </message>
    <message>
        <source>Magnetfeld (Stellung):</source>
        <translation>Pole magnetyczne (pozycja):</translation>
    </message>
    <message>
        <source>Messzeit:</source>
        <translation>Czas pomiaru:</translation>
    </message>
    <message>
        <source>Seite beim Start:</source>
        <translation>Strona na starcie:</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Kolory:</translation>
    </message>
    <message>
        <source>Ton:</source>
        <translation>Dźwięk:</translation>
    </message>
    <message>
        <source>Apparatur:</source>
        <translation>Układ pomiarowy:</translation>
    </message>
    <message>
        <source>Startwert der Klasse:</source>
        <translation>Ziarno klasy:</translation>
    </message>
    <message>
        <source>wie das Gerät eingestellt ist</source>
        <translation>jak ustawiono urządzenie</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (gewählt)</source>
        <translation>jako nieznane źródło X (wybrane)</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (zufällig)</source>
        <translation>jako nieznane źródło X (losowe)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>keine (die Apparatur)</source>
        <translation>brak (układ pomiarowy)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>klasyczne</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>projektor (jasne)</translation>
    </message>
    <message>
        <source>Klicks des Zählrohrs</source>
        <translation>kliknięcia licznika</translation>
    </message>
    <message>
        <source>ideal</source>
        <translation>idealny</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>realny układ szkolny</translation>
    </message>
    <message>
        <source>ohne: jedes Gerät zieht anders</source>
        <translation>brak: każde urządzenie losuje inaczej</translation>
    </message>
    <message>
        <source>Neuer Startwert</source>
        <translation>Nowe ziarno</translation>
    </message>
    <message>
        <source>Sperren (die Klasse kann es nicht ändern)</source>
        <translation>Zablokuj (klasa nie może tego zmienić)</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Adresse des Programms an der Schule:</source>
        <translation>Adres programu w szkole:</translation>
    </message>
    <message>
        <source>Adresse des Programms:</source>
        <translation>Adres programu:</translation>
    </message>
    <message>
        <source>Link zur Stunde:</source>
        <translation>Link do lekcji:</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>QR-Code des Links</source>
        <translation>Kod QR linku</translation>
    </message>
    <message>
        <source>QR-Code speichern …</source>
        <translation>Zapisz kod QR …</translation>
    </message>
    <message>
        <source>Handzettel als PDF …</source>
        <translation>Karta dla uczniów jako PDF …</translation>
    </message>
    <message>
        <source>Handzettel drucken …</source>
        <translation>Drukuj kartę dla uczniów …</translation>
    </message>
    <message>
        <source>Sitzungsdatei …</source>
        <translation>Plik sesji …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>QR-Code speichern</source>
        <translation>Zapisz kod QR</translation>
    </message>
    <message>
        <source>QR-Code.png</source>
        <comment>file name</comment>
        <translation>ν</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>Grafika SVG (*.svg)</translation>
    </message>
    <message>
        <source>Handzettel speichern</source>
        <translation>Zapisz kartę dla uczniów</translation>
    </message>
    <message>
        <source>Handzettel.pdf</source>
        <comment>file name</comment>
        <translation>Karta-dla-uczniow.pdf</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Dokument PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Handzettel</source>
        <translation>Karta dla uczniów</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>Nie można połączyć się z drukarką.</translation>
    </message>
    <message>
        <source>Sitzungsdatei speichern</source>
        <translation>Zapisz plik sesji</translation>
    </message>
    <message>
        <source>Unterrichtsstunde.betaspek</source>
        <comment>file name</comment>
        <translation>Lekcja.betaspek</translation>
    </message>
    <message>
        <source>Sitzungen (*.betaspek)</source>
        <translation>Sesje (*.betaspek)</translation>
    </message>
    <message>
        <source>Als eine Datei …</source>
        <translation>Jako jeden plik …</translation>
    </message>
    <message>
        <source>Selbstkontrolle:</source>
        <translation>Samokontrola:</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>wyłączona</translation>
    </message>
    <message>
        <source>1 Versuch</source>
        <translation>1 próba</translation>
    </message>
    <message>
        <source>2 Versuche</source>
        <translation>2 próby</translation>
    </message>
    <message>
        <source>beliebig viele, Lösung auf Wunsch</source>
        <translation>dowolnie wiele, odpowiedź na życzenie</translation>
    </message>
    <message>
        <source>QR-Code groß zeigen</source>
        <translation>Pokaż kod QR w dużym rozmiarze</translation>
    </message>
    <message>
        <source>bekannt, wie gewählt</source>
        <translation>znany, jak wybrano</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): das Programm braucht eine grafische Oberfläche.</source>
        <translation>Nie znaleziono ekranu (zmienna DISPLAY nie jest ustawiona): program wymaga środowiska graficznego.</translation>
    </message>
    <message>
        <source>Kein Bildschirm erreichbar (DISPLAY=%1): das Programm braucht eine grafische Oberfläche.</source>
        <translation>Ekran jest niedostępny (DISPLAY=%1): program wymaga środowiska graficznego.</translation>
    </message>
</context>
<context>
    <name>sessionio</name>
    <message>
        <source>de_DE</source>
        <comment>locale of the numbers in the messages</comment>
        <translation>pl_PL</translation>
    </message>
    <message>
        <source>„%1“</source>
        <comment>quotation marks</comment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>eine Liste</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>ein Objekt</source>
        <translation>obiekt</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>brak wartości</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>Messung %1: </source>
        <translation>Pomiar %1: </translation>
    </message>
    <message>
        <source>%1%2 (%3) %4; in der Datei steht %5.</source>
        <translation>%1%2 (%3) %4; w pliku zapisano: %5.</translation>
    </message>
    <message>
        <source>%1%2 (%3) fehlt.</source>
        <translation>%1%2 (%3) nie występuje w pliku.</translation>
    </message>
    <message>
        <source>muss eine ganze Zahl von %1 bis %2 sein</source>
        <translation>musi być liczbą całkowitą od %1 do %2</translation>
    </message>
    <message>
        <source>muss true oder false sein</source>
        <translation>musi mieć wartość true lub false</translation>
    </message>
    <message>
        <source>muss eine Zahl von %1 bis %2 sein</source>
        <translation>musi być liczbą od %1 do %2</translation>
    </message>
    <message>
        <source>muss %1 sein</source>
        <translation>musi mieć wartość %1</translation>
    </message>
    <message>
        <source>die Beschreibung der Apparatur</source>
        <translation>opis układu pomiarowego</translation>
    </message>
    <message>
        <source>muss ein JSON-Objekt sein</source>
        <translation>musi być obiektem JSON</translation>
    </message>
    <message>
        <source>die Art der Apparatur</source>
        <translation>rodzaj układu pomiarowego</translation>
    </message>
    <message>
        <source>die Dicke des Zählrohrfensters in mg/cm²</source>
        <translation>grubość okienka licznika G-M w mg/cm²</translation>
    </message>
    <message>
        <source>die relative Breite Δp/p des Impulsfensters</source>
        <translation>względna szerokość Δp/p okna pędu</translation>
    </message>
    <message>
        <source>die Totzeit des Zählrohrs in Sekunden</source>
        <translation>czas martwy licznika G-M w sekundach</translation>
    </message>
    <message>
        <source>die Aktivität des Präparats in kBq</source>
        <translation>aktywność źródła w kBq</translation>
    </message>
    <message>
        <source>muss eines der Präparate des Programms sein (%1)</source>
        <translation>musi być jednym ze źródeł programu (%1)</translation>
    </message>
    <message>
        <source>passt nicht zu Präparat und Stellung; das Programm berechnet %1 %2</source>
        <translation>nie pasuje do źródła i pozycji; program oblicza %1 %2</translation>
    </message>
    <message>
        <source>Messung %1 ist kein JSON-Objekt, sondern %2.</source>
        <translation>Pomiar %1 to nie obiekt JSON, lecz %2.</translation>
    </message>
    <message>
        <source>das Präparat</source>
        <translation>źródło</translation>
    </message>
    <message>
        <source>die Stellung des Magnetfeldes</source>
        <translation>pozycja regulatora pola magnetycznego</translation>
    </message>
    <message>
        <source>die Messzeit t in Sekunden</source>
        <translation>czas pomiaru t w sekundach</translation>
    </message>
    <message>
        <source>muss eine Zahl über 0 und höchstens %1 sein</source>
        <translation>musi być liczbą większą od 0 i nie większą niż %1</translation>
    </message>
    <message>
        <source>die Zahl der Impulse N</source>
        <translation>liczba impulsów N</translation>
    </message>
    <message>
        <source>die Kennzeichnung als Nullratenmessung</source>
        <translation>oznaczenie jako pomiar tła</translation>
    </message>
    <message>
        <source>der Zähler</source>
        <translation>przelicznik</translation>
    </message>
    <message>
        <source>die Flussdichte B in Tesla</source>
        <translation>indukcja magnetyczna B w teslach</translation>
    </message>
    <message>
        <source>die Energie Ek in MeV</source>
        <translation>energia Ek w MeV</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: die Angabe %1 fehlt.</source>
        <translation>To nie jest plik sesji tego programu: brak wpisu %1.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: als %1 steht %2 darin statt %3.</source>
        <translation>To nie jest plik sesji tego programu: wpis %1 to %2 zamiast %3.</translation>
    </message>
    <message>
        <source>die Versionsnummer des Dateiformats</source>
        <translation>numer wersji formatu pliku</translation>
    </message>
    <message>
        <source>das gewählte Präparat</source>
        <translation>wybrane źródło</translation>
    </message>
    <message>
        <source>die gewählte Messzeit in Sekunden</source>
        <translation>wybrany czas pomiaru w sekundach</translation>
    </message>
    <message>
        <source>die Liste der Einstellungen</source>
        <translation>lista ustawień</translation>
    </message>
    <message>
        <source>die Nullrate in 1/s</source>
        <translation>częstość zliczeń tła w 1/s</translation>
    </message>
    <message>
        <source>muss eine Zahl von 0 bis %1 sein</source>
        <translation>musi być liczbą od 0 do %1</translation>
    </message>
    <message>
        <source>der Schalter für die Nullrate</source>
        <translation>przełącznik tła</translation>
    </message>
    <message>
        <source>der Schalter für die unbekannte Probe X</source>
        <translation>przełącznik nieznanego źródła X</translation>
    </message>
    <message>
        <source>die Messreihe</source>
        <translation>seria pomiarów</translation>
    </message>
    <message>
        <source>muss eine Liste von Messungen sein</source>
        <translation>musi być listą pomiarów</translation>
    </message>
    <message>
        <source>Die Messreihe hat %1 Messungen; das Programm öffnet höchstens %2.</source>
        <translation>Liczba pomiarów w serii: %1; program otwiera najwyżej %2.</translation>
    </message>
    <message>
        <source>Sie ist als UTF-16-Text gespeichert; das Programm liest nur UTF-8. Im Texteditor beim Speichern die Codierung UTF-8 wählen.</source>
        <translation>Jest zapisany jako tekst UTF-16; program odczytuje tylko UTF-8. W edytorze tekstu przy zapisywaniu wybierz kodowanie UTF-8.</translation>
    </message>
    <message>
        <source>Sie ist keine Textdatei, wie sie das Programm speichert: in Zeile %1 stehen Zeichen, die kein Text sind.</source>
        <translation>To nie jest plik tekstowy zapisany przez ten program: w wierszu %1 są znaki, które nie są tekstem.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihre Klammern sind viel zu tief ineinander verschachtelt.</source>
        <translation>To nie jest plik sesji tego programu: jego nawiasy są zagnieżdżone o wiele za głęboko.</translation>
    </message>
    <message>
        <source>Sie enthält zu viele Einträge.</source>
        <translation>Zawiera zbyt wiele wpisów.</translation>
    </message>
    <message>
        <source>In Zeile %1 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in Ziffern mit Dezimalpunkt (etwa 0.52) und in vernünftiger Größe, Texte in Anführungszeichen.</source>
        <translation>W wierszu %1 jest wartość, której program nie potrafi odczytać. Liczby zapisuje się cyframi z kropką dziesiętną (np. 0.52) i w rozsądnej wielkości, a teksty w cudzysłowie.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr Inhalt ist kein JSON-Text.</source>
        <translation>To nie jest plik sesji tego programu: jego zawartość nie jest tekstem JSON.</translation>
    </message>
    <message>
        <source>Sie endet mitten im Text (Zeile %1): vermutlich wurde sie nicht vollständig gespeichert oder kopiert.</source>
        <translation>Kończy się w środku tekstu (wiersz %1): prawdopodobnie nie został w całości zapisany lub skopiowany.</translation>
    </message>
    <message>
        <source>In Zeile %1 ist ihr Text kein gültiges JSON. Zahlen stehen dort in Ziffern mit Dezimalpunkt (etwa 0.52), Texte in Anführungszeichen, Einträge durch Kommas getrennt.</source>
        <translation>W wierszu %1 tekst nie jest poprawnym JSON-em. Liczby zapisuje się tam cyframi z kropką dziesiętną (np. 0.52), teksty w cudzysłowie, a wpisy oddziela się przecinkami.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1; eine Sitzungsdatei dieses Programms ist viel kleiner.</source>
        <translation>Jest większy niż %1; plik sesji tego programu jest znacznie mniejszy.</translation>
    </message>
    <message>
        <source>Sie ist leer.</source>
        <translation>Jest pusty.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr JSON-Text ist kein Objekt mit geschweiften Klammern.</source>
        <translation>To nie jest plik sesji tego programu: jego tekst JSON nie jest obiektem w nawiasach klamrowych.</translation>
    </message>
    <message>
        <source>Es gibt sie nicht (mehr).</source>
        <translation>Nie ma (już) takiego pliku.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht lesen; vielleicht fehlt die Berechtigung dazu.</source>
        <translation>Nie można go odczytać; być może brakuje uprawnień.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht vollständig lesen.</source>
        <translation>Nie można go odczytać w całości.</translation>
    </message>
    <message>
        <source>Sie lässt sich dort nicht anlegen; vielleicht fehlt die Berechtigung für den Ordner.</source>
        <translation>Nie można go tam utworzyć; być może brakuje uprawnień do folderu.</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht vollständig schreiben; vielleicht ist der Datenträger voll.</source>
        <translation>Nie udało się go zapisać w całości; być może dysk jest pełny.</translation>
    </message>
    <message>
        <source>die Einstellung der automatischen Messreihe</source>
        <translation>ustawienie serii automatycznej</translation>
    </message>
    <message>
        <source>die erste Stellung der automatischen Messreihe</source>
        <translation>pierwsze położenie serii automatycznej</translation>
    </message>
    <message>
        <source>die letzte Stellung der automatischen Messreihe</source>
        <translation>ostatnie położenie serii automatycznej</translation>
    </message>
    <message>
        <source>die Schrittweite der automatischen Messreihe</source>
        <translation>krok serii automatycznej</translation>
    </message>
    <message>
        <source>die Messzeit je Punkt der automatischen Messreihe in Sekunden</source>
        <translation>czas pomiaru na punkt serii automatycznej w sekundach</translation>
    </message>
    <message>
        <source>der Schalter für den Zeitraffer</source>
        <translation>przełącznik trybu szybkiego</translation>
    </message>
    <message>
        <source>der Anpassungsbereich der Auswertung</source>
        <translation>zakres dopasowania analizy</translation>
    </message>
    <message>
        <source>die untere Grenze des Anpassungsbereichs in MeV</source>
        <translation>dolna granica zakresu dopasowania w MeV</translation>
    </message>
    <message>
        <source>die obere Grenze des Anpassungsbereichs in MeV</source>
        <translation>górna granica zakresu dopasowania w MeV</translation>
    </message>
    <message>
        <source>darf nicht unter der unteren Grenze (%1) liegen</source>
        <translation>nie może być mniejsza niż dolna granica (%1)</translation>
    </message>
    <message>
        <source>die Dauer einer Nullratenmessung in Sekunden</source>
        <translation>czas pomiaru tła w sekundach</translation>
    </message>
    <message>
        <source>muss eine Liste von Namen sein</source>
        <translation>musi być listą nazw</translation>
    </message>
    <message>
        <source>die Einstellung der Unterrichtsstunde</source>
        <translation>ustawienie lekcji</translation>
    </message>
    <message>
        <source>der Startwert der Klasse</source>
        <translation>ziarno klasy</translation>
    </message>
    <message>
        <source>muss aus 1 bis %1 Buchstaben, Ziffern und Bindestrichen bestehen</source>
        <translation>musi składać się z 1 do %1 liter, cyfr i łączników</translation>
    </message>
    <message>
        <source>die Liste der gesperrten Bedienelemente</source>
        <translation>lista zablokowanych elementów sterujących</translation>
    </message>
    <message>
        <source>die Liste der ausgeblendeten Teile</source>
        <translation>lista ukrytych części</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AnalysisPage</name>
    <message>
        <source>f</source>
        <comment>degrees of freedom</comment>
        <translation>ν</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Auswertung: Kurie-Diagramm</source>
        <translation>Analysis: Kurie plot</translation>
    </message>
    <message>
        <source>Kurie-Variable: eine Gerade, die bei Emax die Energieachse schneidet</source>
        <translation>Kurie variable: a straight line that cuts the energy axis at Emax</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Result of the fit</translation>
    </message>
    <message>
        <source>Untere Grenze zu kleineren Energien</source>
        <translation>Lower limit to lower energies</translation>
    </message>
    <message>
        <source>Untere Grenze zu größeren Energien</source>
        <translation>Lower limit to higher energies</translation>
    </message>
    <message>
        <source>Obere Grenze zu kleineren Energien</source>
        <translation>Upper limit to lower energies</translation>
    </message>
    <message>
        <source>Obere Grenze zu größeren Energien</source>
        <translation>Upper limit to higher energies</translation>
    </message>
    <message>
        <source>untere Grenze</source>
        <translation>lower limit</translation>
    </message>
    <message>
        <source>obere Grenze</source>
        <translation>upper limit</translation>
    </message>
    <message>
        <source>Standardbereich</source>
        <translation>Default range</translation>
    </message>
    <message>
        <source>Den Anpassungsbereich wieder automatisch wählen</source>
        <translation>Choose the fit range automatically again</translation>
    </message>
    <message>
        <source>Präparat X: Bestimmen Sie es mit der Tabelle unter „Daten“.</source>
        <translation>Source X: identify it with the table under “Data”.</translation>
    </message>
    <message>
        <source>Tabellenwert für %1: Emax = %2 MeV (grüne Marke)</source>
        <translation>Table value for %1: Emax = %2 MeV (green mark)</translation>
    </message>
    <message>
        <source>Anpassungsbereich: noch keine verwendbaren Messpunkte</source>
        <translation>Fit range: no usable points yet</translation>
    </message>
    <message>
        <source>Anpassungsbereich: %1 MeV bis %2 MeV</source>
        <translation>Fit range: %1 MeV to %2 MeV</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <translation>Kurie plot</translation>
    </message>
    <message>
        <source>Kurie-Diagramm: %1</source>
        <translation>Kurie plot: %1</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Source X</translation>
    </message>
    <message>
        <source>Für eine Gerade braucht es mindestens zwei Messpunkte mit Zählimpulsen im Anpassungsbereich.</source>
        <translation>A straight line needs at least two points with counts in the fit range.</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> in MeV</translation>
    </message>
    <message>
        <source>Weniger als zwei verwendbare Messpunkte im Bereich.</source>
        <translation>Fewer than two usable points in the range.</translation>
    </message>
    <message>
        <source>Alle Messpunkte bei derselben Energie.</source>
        <translation>All points at the same energy.</translation>
    </message>
    <message>
        <source>Die Gerade fällt nicht zur Achse ab.</source>
        <translation>The line does not fall towards the axis.</translation>
    </message>
    <message>
        <source>Ungültige Werte.</source>
        <translation>Invalid values.</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung</source>
        <translation>Emax: no fit</translation>
    </message>
    <message>
        <source>Im Kurie-Diagramm steht über der Energie E nicht die Zählrate N, sondern K = √(N / (p · (E + E₀) · F(E))); dabei ist p = √(E² + 2 · E · E₀) der Impuls in MeV, E₀ = 0,511 MeV die Ruheenergie des Elektrons und F(E) der Fermi-Faktor. Weil das Spektrum N(E) = k · F(E) · (E + E₀) · p · (Emax − E)² ist, bleibt nach dem Teilen und Wurzelziehen K = √k · (Emax − E): eine fallende Gerade. Sie schneidet die Energieachse genau bei der Maximalenergie Emax, die man so auch aus Messpunkten deutlich unterhalb des Endes bestimmen kann.</source>
        <translation>A Kurie plot shows against the energy E not the count rate N but K = √(N / (p · (E + E₀) · F(E))), where p = √(E² + 2 · E · E₀) is the momentum in MeV, E₀ = 0.511 MeV the rest energy of the electron and F(E) the Fermi factor. Since the spectrum is N(E) = k · F(E) · (E + E₀) · p · (Emax − E)², dividing and taking the square root leaves K = √k · (Emax − E): a falling straight line. It cuts the energy axis exactly at the endpoint energy Emax, which can therefore be found even from points well below the end of the spectrum.</translation>
    </message>
    <message>
        <source>Das Zählrohr zeigt auch ohne Elektronen im Mittel %1 Impulse pro Sekunde an; nahe Emax, wo die wahre Zählrate gegen null geht, überwiegt dieser Sockel, und die Punkte biegen von der Geraden nach oben in einen flachen Ausläufer ab, statt die Achse zu schneiden. Umgekehrt kann der Zähler nie mehr als %2 Impulse pro Sekunde anzeigen: Wo das Spektrum höher wäre, bleiben die Punkte unter der Geraden. Darum wird der Sockel vor dem Wurzelziehen abgezogen, und die Anpassung lässt den Ausläufer und übersteuerte Punkte (ab %3 Impulsen pro Sekunde) aus.</source>
        <translation>Even with no electrons the counter tube shows %1 pulses per second on average. Near Emax, where the true count rate falls to zero, this offset dominates, and the points bend up from the line into a flat tail instead of cutting the axis. Conversely, the counter can never show more than %2 pulses per second: where the spectrum would be higher, the points stay below the line. So the offset is subtracted before taking the square root, and the fit leaves out the tail and saturated points (%3 pulses per second and above).</translation>
    </message>
    <message>
        <source>Messpunkte mit N = 0 gehen nicht in die Anpassung ein: Aus null Impulsen folgt weder ein Wert für K noch ein Fehlerbalken. Sie erscheinen als Pfeil nach unten bis zur oberen Grenze, mit der null Impulse noch verträglich sind (90 %).</source>
        <translation>Points with N = 0 do not enter the fit: zero pulses give neither a value of K nor an error bar. They appear as arrows pointing down from the upper limit still consistent with zero pulses (90 %).</translation>
    </message>
    <message>
        <source>Der Zähler zeigt die Hälfte der Impulse an, die er ausgelöst hat; seine Anzeige N streut deshalb nur um etwa √(N/2) und bei hohen Zählraten noch weniger, nicht um √N. Die Fehlerbalken und die Gewichte der Anpassung folgen dieser Streuung.</source>
        <translation>The counter displays half of the pulses it fires, so its reading N scatters by only about √(N/2), and by even less at high count rates, rather than by √N. The error bars and the weights of the fit follow this scatter.</translation>
    </message>
    <message>
        <source>K über der Energie Ek in MeV; Messpunkte mit Fehlerbalken: %1</source>
        <translation>K against the energy Ek in MeV; measured points with error bars: %1</translation>
    </message>
    <message>
        <source>; die angepasste Gerade von %1 MeV bis %2 MeV schneidet die Energieachse bei %3.</source>
        <translation>; the straight line fitted from %1 MeV to %2 MeV meets the energy axis at %3.</translation>
    </message>
    <message>
        <source>; keine angepasste Gerade.</source>
        <translation>; no fitted straight line.</translation>
    </message>
    <message>
        <source>Pfeil links und rechts verschieben die untere Grenze des gelb hinterlegten Anpassungsbereichs, mit der Umschalttaste die obere Grenze; mit der Maus lassen sich die Grenzen ziehen.</source>
        <translation>The Left and Right arrow keys move the lower limit of the fit range shaded yellow, with Shift the upper limit; the limits can also be dragged with the mouse.</translation>
    </message>
    <message>
        <source>Selbstkontrolle: Ihr Ergebnis prüfen</source>
        <translation>Self-check: check your result</translation>
    </message>
    <message>
        <source>Emax in MeV</source>
        <translation>Emax in MeV</translation>
    </message>
    <message>
        <source>Aus Ihrer Anpassung übernommen; Sie können ihn ändern.</source>
        <translation>Taken from your fit; you can change it.</translation>
    </message>
    <message>
        <source>Unsicherheit von Emax in MeV</source>
        <translation>Uncertainty of Emax in MeV</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Show the answer</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>Nuclide:</translation>
    </message>
    <message>
        <source>– bitte wählen –</source>
        <translation>– please choose –</translation>
    </message>
    <message>
        <source>Nuklid, das Sie bestimmt haben</source>
        <translation>Nuclide you identified</translation>
    </message>
    <message>
        <source>Wählen Sie das Nuklid, das zu Ihrer Messung passt.</source>
        <translation>Choose the nuclide that matches your measurement.</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Emax und das Nuklid prüfen lassen</source>
        <translation>Have Emax and the nuclide checked</translation>
    </message>
    <message>
        <source>Rückmeldung der Selbstkontrolle</source>
        <translation>Feedback of the self-check</translation>
    </message>
</context>
<context>
    <name>ApparatusDialog</name>
    <message>
        <source>Apparatur</source>
        <translation>Apparatus</translation>
    </message>
    <message>
        <source>ideale Apparatur: jedes Elektron der eingestellten Energie wird gezählt</source>
        <translation>ideal apparatus: every electron of the set energy is counted</translation>
    </message>
    <message>
        <source>reale Apparatur: wie ein Schulgerät mit Zählrohr</source>
        <translation>real apparatus: like a school instrument with a GM tube</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>default: %1</translation>
    </message>
    <message>
        <source>Zählrohrfenster (Glimmer) in mg/cm²</source>
        <translation>GM tube window (mica) in mg/cm²</translation>
    </message>
    <message>
        <source>Impulsfenster Δp/p in %</source>
        <translation>momentum window Δp/p in %</translation>
    </message>
    <message>
        <source>Totzeit des Zählrohrs in µs</source>
        <translation>dead time of the GM tube in µs</translation>
    </message>
    <message>
        <source>Aktivität des Präparats in kBq</source>
        <translation>activity of the source in kBq</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Defaults</translation>
    </message>
</context>
<context>
    <name>ApparatusSketch</name>
    <message>
        <source>Skizze des Spektrometers</source>
        <translation>Sketch of the spectrometer</translation>
    </message>
    <message>
        <source>Quadratisches Magnetfeld, das in die Zeichenebene hinein zeigt. Unten links das rote Präparat, oben rechts das Zählrohr. Ein gestrichelter Viertelkreis mit dem Radius r = 3 cm führt vom Präparat zum Zählrohr.</source>
        <translation>Square magnetic field pointing into the page. At the bottom left the red source, at the top right the counter tube. A dashed quarter circle of radius r = 3 cm leads from the source to the counter tube.</translation>
    </message>
    <message>
        <source>(homogenes Magnetfeld)</source>
        <translation>(uniform magnetic field)</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>Counter tube</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Simulation eines Magnetfeld-Betaspektrometers für den Physikunterricht: die Bahnen der Elektronen, ein Zählrohr, Messreihen und ihre Auswertung.</source>
        <translation>Simulation of a magnetic beta spectrometer for physics lessons: the electron paths, a counter tube, measurement series and their analysis.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung (.betaspek) öffnen.</source>
        <translation>Open a saved session (.betaspek).</translation>
    </message>
    <message>
        <source>[Datei]</source>
        <translation>[file]</translation>
    </message>
    <message>
        <source>%1: %2 Mehr mit --help.</source>
        <translation>%1: %2 See --help.</translation>
    </message>
    <message>
        <source>Nur eine Sitzungsdatei lässt sich öffnen, nicht %1.</source>
        <translation>Only one session file can be opened, not %1.</translation>
    </message>
    <message>
        <source>Mit diesem Präparat beginnen, z. B. P-32 oder Kr-85.</source>
        <translation>Start with this source, e.g. P-32 or Kr-85.</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>source</translation>
    </message>
    <message>
        <source>Mit dieser Stellung des Reglers beginnen (%1 bis %2).</source>
        <translation>Start with the slider at this position (%1 to %2).</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Messzeit in Sekunden: %1 oder %2.</source>
        <translation>Measuring time in seconds: %1 or %2.</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Farben: classic (dunkel, wie gewohnt) oder projector (hell, für den Beamer). Ohne die Angabe gilt die zuletzt gewählte.</source>
        <translation>Colours: classic (dark, as usual) or projector (light, for a projector). Without it, the colours chosen last.</translation>
    </message>
    <message>
        <source>Ein Klick für jeden gezählten Impuls: on oder off (aus, wenn nicht angegeben).</source>
        <translation>A click for every pulse counted: on or off (off when not given).</translation>
    </message>
    <message>
        <source>Apparatur: ideal (wie gewohnt) oder real (Impulsfenster, Zählrohrfenster, Totzeit, Nullrate einer Schulapparatur).</source>
        <translation>Apparatus: ideal (as usual) or real (momentum window, tube window, dead time and background of a school instrument).</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1 (sonst die des Systems).</source>
        <translation>Language of the user interface: %1 (otherwise the system&apos;s).</translation>
    </message>
    <message>
        <source>Startwert der Zufallszahlen für eine Klasse (1 bis %1 Buchstaben, Ziffern und Bindestriche): Mit demselben Startwert und denselben Schritten zählen alle Programme dieselben Impulse.</source>
        <translation>Seed of the random numbers for a class (1 to %1 letters, digits and hyphens): with the same seed and the same steps, every program counts the same pulses.</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>seed</translation>
    </message>
    <message>
        <source>Diese Bedienelemente sperren, durch Kommas getrennt: %1.</source>
        <translation>Lock these controls, separated by commas: %1.</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>list</translation>
    </message>
    <message>
        <source>Diese Teile verbergen, durch Kommas getrennt: %1.</source>
        <translation>Hide these parts, separated by commas: %1.</translation>
    </message>
    <message>
        <source>Selbstkontrolle bei einer unbekannten Probe: off (keine), 1 oder 2 Versuche (ohne die Angabe 2) oder any (beliebig viele, die Lösung nur auf Wunsch).</source>
        <translation>Self-check with an unknown sample: off (none), 1 or 2 tries (2 if not given) or any (any number, the answer only on request).</translation>
    </message>
</context>
<context>
    <name>CounterClicks</name>
    <message>
        <source>Kein Tonausgabegerät gefunden: Die Klicks des Zählrohrs sind nicht zu hören. Alles andere arbeitet wie sonst.</source>
        <translation>No sound output device found: the counter tube&apos;s clicks cannot be heard. Everything else works as usual.</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <source>Präparat</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Messzeit in s</source>
        <translation>Measuring time in s</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>Background rate in 1/s</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Source X</translation>
    </message>
    <message>
        <source>: Messreihe</source>
        <translation>: measurement series</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Measurement record</translation>
    </message>
    <message>
        <source>d. MMMM yyyy, HH:mm &apos;Uhr&apos;</source>
        <comment>date and time of the record</comment>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>Measuring time: %1 s</translation>
    </message>
    <message>
        <source>Nullrate: %1 1/s</source>
        <translation>Background rate: %1 1/s</translation>
    </message>
    <message>
        <source>Messungen: %1</source>
        <translation>Measurements: %1</translation>
    </message>
    <message>
        <source>Tabellenwert %1 MeV</source>
        <translation>table value %1 MeV</translation>
    </message>
    <message>
        <source>Anpassung von %1 bis %2 MeV</source>
        <translation>Fit from %1 to %2 MeV</translation>
    </message>
    <message>
        <source>Noch keine Messungen.</source>
        <translation>No measurements yet.</translation>
    </message>
    <message>
        <source>… und %1 weitere Messungen (vollständig in der CSV-Datei)</source>
        <translation>… and %1 more measurements (all of them in the CSV file)</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Apparatus</translation>
    </message>
    <message>
        <source>real: Zählrohrfenster %1 mg/cm², Δp/p %2 %, Totzeit %3 µs, Aktivität %4 kBq</source>
        <translation>real: tube window %1 mg/cm², Δp/p %2 %, dead time %3 µs, activity %4 kBq</translation>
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
        <translation>%1, mass number %2, atomic number %3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Einige Daten der verwendeten Betastrahler:</source>
        <translation>Data of the beta emitters used:</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Nuclide</translation>
    </message>
    <message>
        <source>Halbwertszeit</source>
        <translation>Half-life</translation>
    </message>
    <message>
        <source>Kernmasse des Präparats</source>
        <translation>Nuclear mass of the nuclide</translation>
    </message>
    <message>
        <source>Kernmasse des Tochteratoms</source>
        <translation>Nuclear mass of the daughter atom</translation>
    </message>
    <message>
        <source>Masse des Elektrons: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0,000548579909 u</source>
        <translation>Electron mass: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0.000548579909 u</translation>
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
        <translation>Magnetic field</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Sitzung öffnen oder speichern, Messreihe als CSV-Tabelle, Diagramm speichern, Drucken</source>
        <translation>Open or save a session, save the series as a CSV table, save the plot, print</translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung öffnen: Präparat, Einstellungen und Messreihe</source>
        <translation>Open a saved session: source, settings and measurement series</translation>
    </message>
    <message>
        <source>Speichern…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Präparat, Einstellungen und Messreihe als Sitzungsdatei speichern</source>
        <translation>Save source, settings and measurement series as a session file</translation>
    </message>
    <message>
        <source>Speichern als CSV…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Die Messreihe als Tabelle für eine Tabellenkalkulation speichern</source>
        <translation>Save the measurement series as a table for a spreadsheet</translation>
    </message>
    <message>
        <source>Diagramm speichern…</source>
        <translation>Save plot…</translation>
    </message>
    <message>
        <source>Das Diagramm dieser Seite als Bild (PNG, SVG) oder PDF speichern</source>
        <translation>Save the plot of this page as a picture (PNG, SVG) or PDF</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Ein Messprotokoll auf einer Seite drucken</source>
        <translation>Print a one-page measurement record</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Simulation für Schulen</source>
        <translation>Simulation for schools</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Das Energiespektrum eines Betastrahlers</source>
        <translation>The energy spectrum of a beta emitter</translation>
    </message>
    <message>
        <source>Das Programm simuliert ein magnetisches Spektrometer, mit dem das Energiespektrum eines Betastrahlers aufgenommen wird. Die Elektronen aus dem Präparat durchlaufen in einem homogenen Magnetfeld einen Viertelkreis mit dem Radius &lt;i&gt;r&lt;/i&gt; = 3 cm und gelangen so in das Zählrohr. Nur Elektronen mit passender Energie treffen das Zählrohr: Mit der Flussdichte &lt;i&gt;B&lt;/i&gt; wählt man also die Energie der gezählten Elektronen. Ihre kinetische Energie ist</source>
        <translation>This program simulates a magnetic spectrometer that records the energy spectrum of a beta emitter. Electrons from the source travel through a uniform magnetic field on a quarter circle of radius &lt;i&gt;r&lt;/i&gt; = 3 cm into the counter tube. Only electrons of the right energy reach the tube, so the magnetic flux density &lt;i&gt;B&lt;/i&gt; selects the energy of the electrons counted. Their kinetic energy is</translation>
    </message>
    <message>
        <source>Kinetische Energie der Elektronen, die das Zählrohr erreichen</source>
        <translation>Kinetic energy of the electrons that reach the counter tube</translation>
    </message>
    <message>
        <source>Für die Zählrate &lt;i&gt;N&lt;/i&gt; bei dieser Energie gilt</source>
        <translation>The count rate &lt;i&gt;N&lt;/i&gt; at this energy is</translation>
    </message>
    <message>
        <source>Zählrate in Abhängigkeit von der kinetischen Energie</source>
        <translation>Count rate as a function of the kinetic energy</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>where</translation>
    </message>
    <message>
        <source>Fermi-Faktor F und seine Hilfsgröße x</source>
        <translation>Fermi factor F and its auxiliary variable x</translation>
    </message>
    <message>
        <source>Geschwindigkeit der Elektronen in Einheiten der Lichtgeschwindigkeit</source>
        <translation>Speed of the electrons as a fraction of the speed of light</translation>
    </message>
    <message>
        <source>Dabei ist &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0,511 MeV die Ruheenergie des Elektrons, &lt;i&gt;e&lt;/i&gt; die Elementarladung, &lt;i&gt;r&lt;/i&gt; = 3 cm der Bahnradius, &lt;i&gt;c&lt;/i&gt; die Lichtgeschwindigkeit und &lt;i&gt;B&lt;/i&gt; die magnetische Flussdichte. &lt;i&gt;Z&lt;/i&gt;′ ist die Kernladungszahl des Tochterkerns, &lt;i&gt;k&lt;/i&gt; berücksichtigt die Aktivität des Präparats, und &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; ist die Maximalenergie der Betastrahlung.</source>
        <translation>Here &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0.511 MeV is the rest energy of the electron, &lt;i&gt;e&lt;/i&gt; the elementary charge, &lt;i&gt;r&lt;/i&gt; = 3 cm the radius of the path, &lt;i&gt;c&lt;/i&gt; the speed of light and &lt;i&gt;B&lt;/i&gt; the magnetic flux density. &lt;i&gt;Z&lt;/i&gt;′ is the atomic number of the daughter nucleus, &lt;i&gt;k&lt;/i&gt; accounts for the activity of the source, and &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; is the endpoint energy of the beta spectrum.</translation>
    </message>
    <message>
        <source>Die berechneten Zählraten werden zufällig gestreut, wie bei einer echten Messung. Eine Nullrate (Untergrund) wird nicht berücksichtigt.</source>
        <translation>The calculated count rates scatter at random, as in a real measurement. Background radiation is not included.</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>zum nächsten, zum vorigen Bedienelement</source>
        <translation>to the next, to the previous control</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>drückt den Knopf, der den Fokus hat</source>
        <translation>presses the button that has the focus</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>wählen Präparat und Messzeit; Regler in kleinen Schritten</source>
        <translation>choose the nuclide and the time; the slider in small steps</translation>
    </message>
    <message>
        <source>Bild↑, Bild↓, Pos1, Ende</source>
        <translation>Page Up, Page Down, Home, End</translation>
    </message>
    <message>
        <source>Regler in großen Schritten, an den Anfang, an das Ende</source>
        <translation>the slider in large steps, to its start, to its end</translation>
    </message>
    <message>
        <source>←, → im Kurie-Diagramm</source>
        <translation>←, → in the Kurie plot</translation>
    </message>
    <message>
        <source>untere Grenze des Bereichs, mit Umschalt die obere</source>
        <translation>the lower end of the fit range, with Shift the upper end</translation>
    </message>
    <message>
        <source>Strg+Plus, Strg+Minus, Strg+0</source>
        <translation>Ctrl+Plus, Ctrl+Minus, Ctrl+0</translation>
    </message>
    <message>
        <source>größer, kleiner, Originalgröße (1:1)</source>
        <translation>larger, smaller, original size (1:1)</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>Vollbild ein und aus</source>
        <translation>Full screen on and off</translation>
    </message>
</context>
<context>
    <name>LabTools</name>
    <message>
        <source>Automatische Messreihe und Nullrate</source>
        <translation>Automatic scan and background rate</translation>
    </message>
    <message>
        <source>Automatische Messreihe:</source>
        <translation>Automatic scan:</translation>
    </message>
    <message>
        <source>Stellung von</source>
        <translation>position from</translation>
    </message>
    <message>
        <source>Messreihe ab Stellung</source>
        <translation>Scan from position</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Messreihe bis Stellung</source>
        <translation>Scan to position</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>step</translation>
    </message>
    <message>
        <source>Schrittweite der Stellung</source>
        <translation>Step between positions</translation>
    </message>
    <message>
        <source>%1 s je Punkt</source>
        <translation>%1 s per point</translation>
    </message>
    <message>
        <source>Messzeit je Punkt</source>
        <translation>Measuring time per point</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Real time</translation>
    </message>
    <message>
        <source>Zeitraffer</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Tempo der Messreihe</source>
        <translation>Speed of the scan</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Automatische Messreihe starten</source>
        <translation>Start the automatic scan</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Nach dem laufenden Punkt aufhören</source>
        <translation>Stop after the point being measured</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sofort aufhören; der angefangene Punkt wird verworfen</source>
        <translation>Stop at once; the point being measured is dropped</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Nullrate einschalten</source>
        <translation>Switch the background on</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>Background rate in 1/s</translation>
    </message>
    <message>
        <source>Nullrate messen</source>
        <translation>Measure background</translation>
    </message>
    <message>
        <source>Ohne Präparat messen: nur die Nullrate, als eigene Zeile</source>
        <translation>Measure without a source: the background alone, as a row of its own</translation>
    </message>
    <message>
        <source>für</source>
        <translation>for</translation>
    </message>
    <message>
        <source>Dauer der Nullratenmessung in s</source>
        <translation>Duration of the background measurement in s</translation>
    </message>
    <message>
        <source>Flussdichte B von %1 T bis %2 T</source>
        <translation>Flux density B from %1 T to %2 T</translation>
    </message>
    <message>
        <source>Punkt %1 von %2</source>
        <translation>Point %1 of %2</translation>
    </message>
    <message>
        <source>%1 Punkte gemessen</source>
        <translation>%1 points measured</translation>
    </message>
</context>
<context>
    <name>LessonHandout</name>
    <message>
        <source>Präparat</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Measuring time</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Apparatus</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>Model curve</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>Spectrum on Info</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>Automatic scan</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Bestimmen Sie Emax der unbekannten Probe X und identifizieren Sie das Nuklid.</source>
        <translation>Determine Emax of the unknown source X and identify the nuclide.</translation>
    </message>
    <message>
        <source>Messen Sie das Betaspektrum von %1 und bestimmen Sie daraus die Maximalenergie Emax.</source>
        <translation>Measure the beta spectrum of %1 and determine its endpoint energy Emax from it.</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <source>unbekannte Probe X</source>
        <translation>unknown source X</translation>
    </message>
    <message>
        <source>Magnetfeld: Stellung %1 von 3200</source>
        <translation>Magnetic field: position %1 of 3200</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>Measuring time: %1 s</translation>
    </message>
    <message>
        <source>Seite beim Start: %1</source>
        <translation>Page at the start: %1</translation>
    </message>
    <message>
        <source>Sprache: %1</source>
        <translation>Language: %1</translation>
    </message>
    <message>
        <source>Apparatur: %1</source>
        <translation>Apparatus: %1</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>real school apparatus</translation>
    </message>
    <message>
        <source>ideale Apparatur</source>
        <translation>ideal apparatus</translation>
    </message>
    <message>
        <source>Farben: %1</source>
        <translation>Colours: %1</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>projector (light)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>classic</translation>
    </message>
    <message>
        <source>Ton: %1</source>
        <translation>Sound: %1</translation>
    </message>
    <message>
        <source>an</source>
        <translation>on</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>Startwert der Klasse: %1</source>
        <translation>Class seed: %1</translation>
    </message>
    <message>
        <source>Gesperrt: %1</source>
        <translation>Locked: %1</translation>
    </message>
    <message>
        <source>Ausgeblendet: %1</source>
        <translation>Hidden: %1</translation>
    </message>
    <message>
        <source>Betaspektrometer: Aufgabe für die Stunde</source>
        <translation>Beta spectrometer: the lesson&apos;s task</translation>
    </message>
</context>
<context>
    <name>LessonLocks</name>
    <message>
        <source>Für diese Unterrichtsstunde von der Lehrkraft festgelegt.</source>
        <translation>Set by the teacher for this lesson.</translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>Das Präparat „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>There is no source “%1”; choose one of %2.</translation>
    </message>
    <message>
        <source>Die Stellung „%1“ gibt es nicht; möglich sind ganze Zahlen von %2 bis %3.</source>
        <translation>There is no position “%1”; choose a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>Die Messzeit „%1“ gibt es nicht; möglich sind %2 (Sekunden).</source>
        <translation>There is no measuring time “%1”; choose one of %2 (seconds).</translation>
    </message>
    <message>
        <source>Die Seite „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>There is no page “%1”; choose one of %2.</translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ ist ungültig.</source>
        <translation>The task code “%1” is not valid.</translation>
    </message>
    <message>
        <source>Nicht verwendet (unbekannt oder ungültig): %1</source>
        <translation>Not used (unknown or not valid): %1</translation>
    </message>
    <message>
        <source>Die Farben „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>There are no colours “%1”; possible are %2.</translation>
    </message>
    <message>
        <source>Der Ton „%1“ geht nicht; möglich sind %2.</source>
        <translation>The sound “%1” is not possible; possible are %2.</translation>
    </message>
    <message>
        <source>Die Apparatur „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>There is no apparatus “%1”; possible are %2.</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>There is no language “%1”; choose one of %2.</translation>
    </message>
    <message>
        <source>Den Startwert „%1“ gibt es nicht; möglich sind 1 bis %2 Buchstaben, Ziffern und Bindestriche.</source>
        <translation>There is no seed “%1”; choose 1 to %2 letters, digits and hyphens.</translation>
    </message>
    <message>
        <source>Die Sperre „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>There is no lock “%1”; possible are %2.</translation>
    </message>
    <message>
        <source>Den Teil „%1“ gibt es nicht; verbergen lassen sich %2.</source>
        <translation>There is no part “%1”; the parts that can be hidden are %2.</translation>
    </message>
    <message>
        <source>Die Selbstkontrolle „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>There is no self-check “%1”; possible are %2.</translation>
    </message>
</context>
<context>
    <name>Nuclide</name>
    <message>
        <source>Tritium (H-3)</source>
        <translation>Tritium H-3</translation>
    </message>
    <message>
        <source>12 Jahre 120 Tage</source>
        <translation>12 years 120 days</translation>
    </message>
    <message>
        <source>Kohlenstoff (C-14)</source>
        <translation>Carbon C-14</translation>
    </message>
    <message>
        <source>5730 Jahre</source>
        <translation>5730 years</translation>
    </message>
    <message>
        <source>Phosphor (P-32)</source>
        <translation>Phosphorus P-32</translation>
    </message>
    <message>
        <source>14 Tage 6 Stunden</source>
        <translation>14 days 6 hours</translation>
    </message>
    <message>
        <source>Krypton (Kr-85)</source>
        <translation>Krypton Kr-85</translation>
    </message>
    <message>
        <source>10 Jahre 264 Tage</source>
        <translation>10 years 264 days</translation>
    </message>
    <message>
        <source>Argon (Ar-42)</source>
        <translation>Argon Ar-42</translation>
    </message>
    <message>
        <source>32 Jahre 328 Tage</source>
        <translation>32 years 328 days</translation>
    </message>
    <message>
        <source>Argon (Ar-41)</source>
        <translation>Argon Ar-41</translation>
    </message>
    <message>
        <source>1 Stunde 49,7 Min.</source>
        <translation>1 hour 49.7 min</translation>
    </message>
    <message>
        <source>Jod (I-131)</source>
        <translation>Iodine I-131</translation>
    </message>
    <message>
        <source>8 Tage 36 Minuten</source>
        <translation>8 days 36 minutes</translation>
    </message>
    <message>
        <source>Cäsium (Cs-137)</source>
        <translation>Caesium Cs-137</translation>
    </message>
    <message>
        <source>30 Jahre 29 Tage</source>
        <translation>30 years 29 days</translation>
    </message>
    <message>
        <source>Yttrium (Y-90)</source>
        <translation>Yttrium Y-90</translation>
    </message>
    <message>
        <source>Blei (Pb-210)</source>
        <translation>Lead Pb-210</translation>
    </message>
    <message>
        <source>22 Jahre</source>
        <translation>22 years</translation>
    </message>
    <message>
        <source>2 Tage 16,1 Stunden</source>
        <translation>2 days 16.1 hours</translation>
    </message>
</context>
<context>
    <name>SelfCheck</name>
    <message>
        <source>Geben Sie Emax und seine Unsicherheit als positive Zahlen in MeV ein; dieser Versuch zählt nicht.</source>
        <translation>Enter Emax and its uncertainty as positive numbers in MeV; this try does not count.</translation>
    </message>
    <message>
        <source>Richtig: Emax passt, und das Nuklid stimmt.</source>
        <translation>Right: Emax agrees, and the nuclide is correct.</translation>
    </message>
    <message>
        <source>Emax passt, aber prüfen Sie die Tabelle auf Daten noch einmal.</source>
        <translation>Emax agrees, but check the table on Data once more.</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber Emax liegt weiter als zwei Unsicherheiten vom richtigen Wert entfernt. Prüfen Sie den Anpassungsbereich.</source>
        <translation>The nuclide is correct, but Emax lies more than two uncertainties from the right value. Check the fit range.</translation>
    </message>
    <message>
        <source>Weder Emax noch das Nuklid passen. Prüfen Sie den Anpassungsbereich und die Tabelle auf Daten.</source>
        <translation>Neither Emax nor the nuclide agrees. Check the fit range and the table on Data.</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber die Unsicherheit ist größer als 10 % von Emax. Messen Sie genauer, etwa mit mehr Punkten oder längerer Messzeit.</source>
        <translation>The nuclide is correct, but the uncertainty is larger than 10 % of Emax. Measure more precisely, for example with more points or a longer measuring time.</translation>
    </message>
    <message>
        <source>Die Unsicherheit ist größer als 10 % von Emax, und das Nuklid stimmt nicht. Messen Sie genauer und prüfen Sie die Tabelle auf Daten.</source>
        <translation>The uncertainty is larger than 10 % of Emax, and the nuclide is not correct. Measure more precisely and check the table on Data.</translation>
    </message>
    <message>
        <source>Versuche übrig: %1</source>
        <translation>Tries left: %1</translation>
    </message>
    <message>
        <source>Versuche: beliebig viele</source>
        <translation>Tries: any number</translation>
    </message>
    <message>
        <source>Lösung: %1, Emax = %2 MeV</source>
        <translation>Answer: %1, Emax = %2 MeV</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Versuche</source>
        <translation>Self-check, tries</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 (beliebig viele)</source>
        <translation>%1 (any number)</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Emax</source>
        <translation>Self-check, Emax</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Nuklid</source>
        <translation>Self-check, nuclide</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Ergebnis</source>
        <translation>Self-check, result</translation>
    </message>
    <message>
        <source>noch nicht geprüft</source>
        <translation>not checked yet</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Lösung gezeigt</source>
        <translation>Self-check, answer shown</translation>
    </message>
</context>
<context>
    <name>SeriesPage</name>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>B in T</source>
        <translation>B in T</translation>
    </message>
    <message>
        <source>Ek in MeV</source>
        <translation>Ek in MeV</translation>
    </message>
    <message>
        <source>t in s</source>
        <translation>t in s</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>N/t in 1/s</source>
        <translation>N/t in 1/s</translation>
    </message>
    <message>
        <source>ΔN/t in 1/s</source>
        <translation>ΔN/t in 1/s</translation>
    </message>
    <message>
        <source>netto in 1/s</source>
        <translation>net in 1/s</translation>
    </message>
    <message>
        <source>Δnetto in 1/s</source>
        <translation>Δnet in 1/s</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Measurement series</translation>
    </message>
    <message>
        <source>Jede Messung, die bis zum Ende der Messzeit läuft, kommt als neue Zeile hinzu. Die Messreihe gilt nur, solange das Programm läuft.</source>
        <translation>Every measurement that runs to the end of its measuring time is added as a new row. The series lasts only while the program runs.</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Table of the measurement series</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Messreihe als Tabelle in die Zwischenablage kopieren</source>
        <translation>Copy the measurement series to the clipboard as a table</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen</source>
        <translation>Delete all measurements of the series</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Kurie-Diagramm und Maximalenergie aus den Messungen des gewählten Präparats</source>
        <translation>Kurie plot and endpoint energy from the measurements of the chosen source</translation>
    </message>
    <message>
        <source>Messreihe löschen</source>
        <translation>Clear the series</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen?</source>
        <translation>Delete all measurements of the series?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Diagramm der Messreihe</source>
        <translation>Plot of the measurement series</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Source X</translation>
    </message>
    <message>
        <source>Zählrate ohne Nullrate in 1/s</source>
        <translation>Count rate less background in 1/s</translation>
    </message>
    <message>
        <source>Zählrate in 1/s</source>
        <translation>Count rate in 1/s</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> in MeV</translation>
    </message>
    <message>
        <source>erwartet (Modell)</source>
        <translation>expected (model)</translation>
    </message>
    <message>
        <source>gemessen minus Nullrate, mit Fehler</source>
        <translation>measured less background, with error</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t ≈ √(N/2)/t</source>
        <translation>measured, error ΔN/t ≈ √(N/2)/t</translation>
    </message>
    <message>
        <source>Gemessene Zählrate N/t mit Fehlerbalken über der Energie Ek in MeV für das gewählte Präparat (Messpunkte: %1) und als Kurve die vom Modell erwartete Zählrate.</source>
        <translation>Measured count rate N/t with error bars against the energy Ek in MeV for the chosen source (measured points: %1), and as a curve the count rate the model expects.</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t = √N/t</source>
        <translation>measured, error ΔN/t = √N/t</translation>
    </message>
</context>
<context>
    <name>SpectrumPlot</name>
    <message>
        <source>Energiespektrum des gewählten Präparats</source>
        <translation>Energy spectrum of the chosen source</translation>
    </message>
    <message>
        <source>Spektrum des Präparats X</source>
        <translation>Spectrum of source X</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt. Nehmen Sie es mit der Messreihe auf.</source>
        <translation>The source is unknown, so its spectrum is not shown here. Record it with a measurement series.</translation>
    </message>
    <message>
        <source>Spektrum von %1</source>
        <translation>Spectrum of %1</translation>
    </message>
    <message>
        <source>Spektrum des Präparats</source>
        <translation>Spectrum of the source</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> in MeV</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt.</source>
        <translation>The source is unknown, so its spectrum is not shown here.</translation>
    </message>
    <message>
        <source>Diagramm: Zählrate N über der kinetischen Energie Ek in MeV für %1, von 0 bis Emax = %2 MeV.</source>
        <translation>Plot: count rate N against the kinetic energy Ek in MeV for %1, from 0 to Emax = %2 MeV.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Magnetfeldspektrometer für Betastrahlung</source>
        <translation>Magnetic spectrometer for beta radiation</translation>
    </message>
    <message>
        <source>Präparat aufdecken</source>
        <translation>Reveal source</translation>
    </message>
    <message>
        <source>Das unbekannte Präparat jetzt aufdecken?</source>
        <translation>Reveal the unknown source now?</translation>
    </message>
    <message>
        <source>Präparat aufgedeckt</source>
        <translation>Source revealed</translation>
    </message>
    <message>
        <source>Das Präparat X ist %1.</source>
        <translation>Source X is %1.</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <comment>file name of the saved plot</comment>
        <translation>Series</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <comment>file name of the saved plot</comment>
        <translation>Kurie-plot</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Work area</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>GM tube</translation>
    </message>
    <message>
        <source>Zählrohröffnung</source>
        <translation>Window of the counter tube</translation>
    </message>
    <message>
        <source>Zähldraht</source>
        <translation>Counter wire</translation>
    </message>
    <message>
        <source>Leitung zum Zähler</source>
        <translation>Cable to the counter</translation>
    </message>
    <message>
        <source>Leitung zur Feldregelung</source>
        <translation>Cable to the field control</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Präparathalter</source>
        <translation>Source holder</translation>
    </message>
    <message>
        <source>Leitung zur Präparatwahl</source>
        <translation>Cable to the source selector</translation>
    </message>
    <message>
        <source>Rahmen der Schaltflächen</source>
        <translation>Frame of the buttons</translation>
    </message>
    <message>
        <source>linker Spaltblock</source>
        <translation>left slit block</translation>
    </message>
    <message>
        <source>rechter Spaltblock</source>
        <translation>right slit block</translation>
    </message>
    <message>
        <source>Umriss des Präparathalters</source>
        <translation>Outline of the source holder</translation>
    </message>
    <message>
        <source>Umriss des Zählrohrs</source>
        <translation>Outline of the counter tube</translation>
    </message>
    <message>
        <source>Argon-42</source>
        <translation>Argon-42</translation>
    </message>
    <message>
        <source>Phosphor-32</source>
        <translation>Phosphorus-32</translation>
    </message>
    <message>
        <source>Tritium</source>
        <translation>Tritium</translation>
    </message>
    <message>
        <source>Krypton-85</source>
        <translation>Krypton-85</translation>
    </message>
    <message>
        <source>Kohlenstoff-14</source>
        <translation>Carbon-14</translation>
    </message>
    <message>
        <source>Argon-41</source>
        <translation>Argon-41</translation>
    </message>
    <message>
        <source>Jod-131</source>
        <translation>Iodine-131</translation>
    </message>
    <message>
        <source>Cäsium-137</source>
        <translation>Caesium-137</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <source>Elektronenbahnen im Magnetfeld</source>
        <translation>Electron paths in the magnetic field</translation>
    </message>
    <message>
        <source>Yttrium-90</source>
        <translation>Yttrium-90</translation>
    </message>
    <message>
        <source>Blei-210</source>
        <translation>Lead-210</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat X</source>
        <translation>Unknown source X</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Progress of the measurement</translation>
    </message>
    <message>
        <source>Messdauer</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>Zählrate</source>
        <translation>Count rate</translation>
    </message>
    <message>
        <source>Energie am Zählrohr</source>
        <translation>Energy at the counter tube</translation>
    </message>
    <message>
        <source>Regelung des Magnetfeldes</source>
        <translation>Magnetic field control</translation>
    </message>
    <message>
        <source>       Regelung des Magnetfeldes  </source>
        <translation>         Magnetic field control    </translation>
    </message>
    <message>
        <source>magnetische Flußdichte (Tesla)</source>
        <translation>magnetic flux density (tesla)</translation>
    </message>
    <message>
        <source>magnetische Flussdichte in Tesla</source>
        <translation>Magnetic flux density in tesla</translation>
    </message>
    <message>
        <source>Stärke des Magnetfeldes</source>
        <translation>Strength of the magnetic field</translation>
    </message>
    <message>
        <source>Präparate</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>      Präparate   </source>
        <translation>        Sources     </translation>
    </message>
    <message>
        <source>reine Beta-Strahler</source>
        <translation>pure beta emitters</translation>
    </message>
    <message>
        <source>Beta-Gamma-Strahler</source>
        <translation>beta-gamma emitters</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>Dividing line</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Unterlage</source>
        <translation>Backing</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Sitzung öffnen</source>
        <translation>Open session</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1);;Alle Dateien (*)</source>
        <translation>Sessions (*.%1);;All files (*)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Messprotokoll drucken</source>
        <translation>Print measurement record</translation>
    </message>
    <message>
        <source>

Die Messreihe und die Einstellungen bleiben, wie sie waren.</source>
        <translation>

The measurement series and the settings stay as they were.</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ ersetzt die Messreihe, die jetzt %2 Messungen hat. Wer sie behalten will, speichert sie vorher.</source>
        <translation>The session from “%1” replaces the measurement series, which now has %2 measurements. To keep them, save the series first.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht speichern. %2</source>
        <translation>The file “%1” could not be saved. %2</translation>
    </message>
    <message>
        <source>Messreihe.%1</source>
        <comment>file name</comment>
        <translation>Series.%1</translation>
    </message>
    <message>
        <source>Sitzung speichern</source>
        <translation>Save session</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1)</source>
        <translation>Sessions (*.%1)</translation>
    </message>
    <message>
        <source>Messreihe als CSV speichern</source>
        <translation>Save series as CSV</translation>
    </message>
    <message>
        <source>Messreihe.csv</source>
        <comment>file name</comment>
        <translation>Series.csv</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>Save plot</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Measurement record</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>The printer cannot be reached.</translation>
    </message>
    <message>
        <source>Messprotokoll speichern</source>
        <translation>Save measurement record</translation>
    </message>
    <message>
        <source>Messprotokoll.pdf</source>
        <comment>file name</comment>
        <translation>Measurement-record.pdf</translation>
    </message>
    <message>
        <source>Aufdecken</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>Vollbild ein/aus</source>
        <translation>Full screen on/off</translation>
    </message>
    <message>
        <source>Originalgröße (1:1)</source>
        <translation>Original size (1:1)</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Bedienung für Bildschirmleser</source>
        <translation>Controls for screen readers</translation>
    </message>
    <message>
        <source>Magnetische Flussdichte</source>
        <translation>Magnetic flux density</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Table of the measurement series</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Result of the fit</translation>
    </message>
    <message>
        <source>B = %1 T, Ek = %2 MeV</source>
        <translation>B = %1 T, Ek = %2 MeV</translation>
    </message>
    <message>
        <source>Elektronenbahnen des unbekannten Präparats X bei B = %1 T</source>
        <translation>Electron paths of the unknown source X at B = %1 T</translation>
    </message>
    <message>
        <source>Elektronenbahnen von %1 bis Emax = %2 MeV bei B = %3 T</source>
        <translation>Electron paths of %1 up to Emax = %2 MeV at B = %3 T</translation>
    </message>
    <message>
        <source>; das Zählrohr wird erreicht, von Elektronen mit %1 MeV.</source>
        <translation>; the counter tube is reached, by electrons of %1 MeV.</translation>
    </message>
    <message>
        <source>; das Zählrohr wird nicht erreicht (dafür bräuchten die Elektronen %1 MeV).</source>
        <translation>; the counter tube is not reached (that would take electrons of %1 MeV).</translation>
    </message>
    <message>
        <source>Messung beendet: %1 Impulse in %2</source>
        <translation>Measurement finished: %1 counts in %2</translation>
    </message>
    <message>
        <source>Projektorfarben (hell)</source>
        <translation>Projector colours (light)</translation>
    </message>
    <message>
        <source>Ton: Klicks des Zählrohrs</source>
        <translation>Sound: the counter tube&apos;s clicks</translation>
    </message>
    <message>
        <source>Apparatur …</source>
        <translation>Apparatus …</translation>
    </message>
    <message>
        <source>reale Apparatur</source>
        <translation>real apparatus</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ weicht von dem ab, was die Lehrkraft für diese Unterrichtsstunde festgelegt hat (Präparat, Magnetfeld, Messzeit oder Apparatur).</source>
        <translation>The session in “%1” differs from what the teacher set for this lesson (nuclide, magnetic field, measuring time or apparatus).</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten …</source>
        <translation>Prepare a lesson …</translation>
    </message>
</context>
<context>
    <name>UnknownSampleDialog</name>
    <message>
        <source>zufällig</source>
        <translation>at random</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat</source>
        <translation>Unknown source</translation>
    </message>
    <message>
        <source>Welches Präparat sollen die Schülerinnen und Schüler bestimmen?
Es erscheint überall nur als „X“, bis Sie es aufdecken: Strg+Umschalt+U,
oder lange auf „Präparate“ drücken (mit der Maus: dort rechts klicken).</source>
        <translation>Which source should the students identify?
It appears only as “X” everywhere until you reveal it: Ctrl+Shift+U,
or a long press on “Sources” (with a mouse: right-click there).</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe kopieren</source>
        <translation>Copy link for this task</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe (kopiert):</source>
        <translation>Link for this task (copied):</translation>
    </message>
</context>
<context>
    <name>lab</name>
    <message>
        <source>K in 1/(MeV·√s)</source>
        <translation>K in 1/(MeV·√s)</translation>
    </message>
    <message>
        <source>ΔK in 1/(MeV·√s)</source>
        <translation>ΔK in 1/(MeV·√s)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (weniger als zwei verwendbare Messpunkte im Bereich)</source>
        <translation>Emax: no fit (fewer than two usable points in the range)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (alle Messpunkte bei derselben Energie)</source>
        <translation>Emax: no fit (all points at the same energy)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (die Gerade fällt nicht zur Achse ab)</source>
        <translation>Emax: no fit (the line does not fall towards the axis)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (ungültige Werte)</source>
        <translation>Emax: no fit (invalid values)</translation>
    </message>
</context>
<context>
    <name>lesson::LessonPage</name>
    <message>
        <source>Präparat</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Magnetic field</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Measuring time</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Apparatus</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>Model curve</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>Spectrum on Info</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>Automatic scan</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten</source>
        <translation>Prepare a lesson</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Präparat:</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>Nuclide:</translation>
    </message>
    <message>
        <source>Magnetfeld (Stellung):</source>
        <translation>Magnetic field (position):</translation>
    </message>
    <message>
        <source>Messzeit:</source>
        <translation>Measuring time:</translation>
    </message>
    <message>
        <source>Seite beim Start:</source>
        <translation>Page at the start:</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>Ton:</source>
        <translation>Sound:</translation>
    </message>
    <message>
        <source>Apparatur:</source>
        <translation>Apparatus:</translation>
    </message>
    <message>
        <source>Startwert der Klasse:</source>
        <translation>Class seed:</translation>
    </message>
    <message>
        <source>wie das Gerät eingestellt ist</source>
        <translation>as the device is set</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (gewählt)</source>
        <translation>as unknown source X (chosen)</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (zufällig)</source>
        <translation>as unknown source X (drawn at random)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>keine (die Apparatur)</source>
        <translation>none (the apparatus)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>classic</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>projector (light)</translation>
    </message>
    <message>
        <source>Klicks des Zählrohrs</source>
        <translation>the counter tube&apos;s clicks</translation>
    </message>
    <message>
        <source>ideal</source>
        <translation>ideal</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>real school apparatus</translation>
    </message>
    <message>
        <source>ohne: jedes Gerät zieht anders</source>
        <translation>none: each device draws differently</translation>
    </message>
    <message>
        <source>Neuer Startwert</source>
        <translation>New seed</translation>
    </message>
    <message>
        <source>Sperren (die Klasse kann es nicht ändern)</source>
        <translation>Lock (the class cannot change it)</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>Adresse des Programms an der Schule:</source>
        <translation>The program&apos;s address at the school:</translation>
    </message>
    <message>
        <source>Adresse des Programms:</source>
        <translation>The program&apos;s address:</translation>
    </message>
    <message>
        <source>Link zur Stunde:</source>
        <translation>Link to the lesson:</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>QR-Code des Links</source>
        <translation>QR code of the link</translation>
    </message>
    <message>
        <source>QR-Code speichern …</source>
        <translation>Save QR code …</translation>
    </message>
    <message>
        <source>Handzettel als PDF …</source>
        <translation>Handout as PDF …</translation>
    </message>
    <message>
        <source>Handzettel drucken …</source>
        <translation>Print handout …</translation>
    </message>
    <message>
        <source>Sitzungsdatei …</source>
        <translation>Session file …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>QR-Code speichern</source>
        <translation>Save QR code</translation>
    </message>
    <message>
        <source>QR-Code.png</source>
        <comment>file name</comment>
        <translation>ν</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Handzettel speichern</source>
        <translation>Save handout</translation>
    </message>
    <message>
        <source>Handzettel.pdf</source>
        <comment>file name</comment>
        <translation>Handout.pdf</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Handzettel</source>
        <translation>Handout</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>The printer cannot be reached.</translation>
    </message>
    <message>
        <source>Sitzungsdatei speichern</source>
        <translation>Save session file</translation>
    </message>
    <message>
        <source>Unterrichtsstunde.betaspek</source>
        <comment>file name</comment>
        <translation>Lesson.betaspek</translation>
    </message>
    <message>
        <source>Sitzungen (*.betaspek)</source>
        <translation>Sessions (*.betaspek)</translation>
    </message>
    <message>
        <source>Als eine Datei …</source>
        <translation>As one file …</translation>
    </message>
    <message>
        <source>Selbstkontrolle:</source>
        <translation>Self-check:</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>1 Versuch</source>
        <translation>1 try</translation>
    </message>
    <message>
        <source>2 Versuche</source>
        <translation>2 tries</translation>
    </message>
    <message>
        <source>beliebig viele, Lösung auf Wunsch</source>
        <translation>any number, answer on request</translation>
    </message>
    <message>
        <source>QR-Code groß zeigen</source>
        <translation>Show the QR code large</translation>
    </message>
    <message>
        <source>bekannt, wie gewählt</source>
        <translation>known, as chosen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): das Programm braucht eine grafische Oberfläche.</source>
        <translation>No display found (DISPLAY is not set): the program needs a graphical desktop.</translation>
    </message>
    <message>
        <source>Kein Bildschirm erreichbar (DISPLAY=%1): das Programm braucht eine grafische Oberfläche.</source>
        <translation>No display reachable (DISPLAY=%1): the program needs a graphical desktop.</translation>
    </message>
</context>
<context>
    <name>sessionio</name>
    <message>
        <source>de_DE</source>
        <comment>locale of the numbers in the messages</comment>
        <translation>en_GB</translation>
    </message>
    <message>
        <source>„%1“</source>
        <comment>quotation marks</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>eine Liste</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>ein Objekt</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>nothing</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>Messung %1: </source>
        <translation>Measurement %1: </translation>
    </message>
    <message>
        <source>%1%2 (%3) %4; in der Datei steht %5.</source>
        <translation>%1%2 (%3) %4; the file says %5.</translation>
    </message>
    <message>
        <source>%1%2 (%3) fehlt.</source>
        <translation>%1%2 (%3) is missing.</translation>
    </message>
    <message>
        <source>muss eine ganze Zahl von %1 bis %2 sein</source>
        <translation>must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>muss true oder false sein</source>
        <translation>must be true or false</translation>
    </message>
    <message>
        <source>muss eines der Präparate des Programms sein (%1)</source>
        <translation>must be one of the program’s sources (%1)</translation>
    </message>
    <message>
        <source>passt nicht zu Präparat und Stellung; das Programm berechnet %1 %2</source>
        <translation>does not match the source and position; the program calculates %1 %2</translation>
    </message>
    <message>
        <source>Messung %1 ist kein JSON-Objekt, sondern %2.</source>
        <translation>Measurement %1 is not a JSON object but %2.</translation>
    </message>
    <message>
        <source>das Präparat</source>
        <translation>the source</translation>
    </message>
    <message>
        <source>die Stellung des Magnetfeldes</source>
        <translation>the position of the field control</translation>
    </message>
    <message>
        <source>die Messzeit t in Sekunden</source>
        <translation>the measuring time t in seconds</translation>
    </message>
    <message>
        <source>muss eine Zahl über 0 und höchstens %1 sein</source>
        <translation>must be a number above 0 and at most %1</translation>
    </message>
    <message>
        <source>die Zahl der Impulse N</source>
        <translation>the number of pulses N</translation>
    </message>
    <message>
        <source>die Kennzeichnung als Nullratenmessung</source>
        <translation>the mark of a background measurement</translation>
    </message>
    <message>
        <source>die Flussdichte B in Tesla</source>
        <translation>the flux density B in tesla</translation>
    </message>
    <message>
        <source>die Energie Ek in MeV</source>
        <translation>the energy Ek in MeV</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: die Angabe %1 fehlt.</source>
        <translation>It is not a session file of this program: the entry %1 is missing.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: als %1 steht %2 darin statt %3.</source>
        <translation>It is not a session file of this program: its %1 is %2 instead of %3.</translation>
    </message>
    <message>
        <source>die Versionsnummer des Dateiformats</source>
        <translation>the version number of the file format</translation>
    </message>
    <message>
        <source>das gewählte Präparat</source>
        <translation>the chosen source</translation>
    </message>
    <message>
        <source>die gewählte Messzeit in Sekunden</source>
        <translation>the chosen measuring time in seconds</translation>
    </message>
    <message>
        <source>muss %1 sein</source>
        <translation>must be %1</translation>
    </message>
    <message>
        <source>die Liste der Einstellungen</source>
        <translation>the list of settings</translation>
    </message>
    <message>
        <source>muss ein JSON-Objekt sein</source>
        <translation>must be a JSON object</translation>
    </message>
    <message>
        <source>die Nullrate in 1/s</source>
        <translation>the background rate in 1/s</translation>
    </message>
    <message>
        <source>muss eine Zahl von 0 bis %1 sein</source>
        <translation>must be a number from 0 to %1</translation>
    </message>
    <message>
        <source>der Schalter für die Nullrate</source>
        <translation>the background switch</translation>
    </message>
    <message>
        <source>der Schalter für die unbekannte Probe X</source>
        <translation>the switch for the unknown source X</translation>
    </message>
    <message>
        <source>die Messreihe</source>
        <translation>the measurement series</translation>
    </message>
    <message>
        <source>muss eine Liste von Messungen sein</source>
        <translation>must be a list of measurements</translation>
    </message>
    <message>
        <source>Die Messreihe hat %1 Messungen; das Programm öffnet höchstens %2.</source>
        <translation>The measurement series has %1 measurements; the program opens at most %2.</translation>
    </message>
    <message>
        <source>Sie ist als UTF-16-Text gespeichert; das Programm liest nur UTF-8. Im Texteditor beim Speichern die Codierung UTF-8 wählen.</source>
        <translation>It is saved as UTF-16 text; the program reads only UTF-8. Choose the encoding UTF-8 when saving it in the text editor.</translation>
    </message>
    <message>
        <source>Sie ist keine Textdatei, wie sie das Programm speichert: in Zeile %1 stehen Zeichen, die kein Text sind.</source>
        <translation>It is not a text file as the program saves one: line %1 holds characters that are not text.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihre Klammern sind viel zu tief ineinander verschachtelt.</source>
        <translation>It is not a session file of this program: its brackets are nested far too deeply.</translation>
    </message>
    <message>
        <source>Sie enthält zu viele Einträge.</source>
        <translation>It holds too many entries.</translation>
    </message>
    <message>
        <source>In Zeile %1 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in Ziffern mit Dezimalpunkt (etwa 0.52) und in vernünftiger Größe, Texte in Anführungszeichen.</source>
        <translation>Line %1 holds a value the program cannot read. Numbers are written in digits with a decimal point (such as 0.52) and of sensible size, texts in quotation marks.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr Inhalt ist kein JSON-Text.</source>
        <translation>It is not a session file of this program: its content is not JSON text.</translation>
    </message>
    <message>
        <source>Sie endet mitten im Text (Zeile %1): vermutlich wurde sie nicht vollständig gespeichert oder kopiert.</source>
        <translation>It ends in the middle of the text (line %1): it was probably not saved or copied completely.</translation>
    </message>
    <message>
        <source>In Zeile %1 ist ihr Text kein gültiges JSON. Zahlen stehen dort in Ziffern mit Dezimalpunkt (etwa 0.52), Texte in Anführungszeichen, Einträge durch Kommas getrennt.</source>
        <translation>In line %1 its text is not valid JSON. Numbers are written there in digits with a decimal point (such as 0.52), texts in quotation marks, entries separated by commas.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen. %2</source>
        <translation>The file “%1” cannot be opened. %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1; eine Sitzungsdatei dieses Programms ist viel kleiner.</source>
        <translation>It is larger than %1; a session file of this program is much smaller.</translation>
    </message>
    <message>
        <source>Sie ist leer.</source>
        <translation>It is empty.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr JSON-Text ist kein Objekt mit geschweiften Klammern.</source>
        <translation>It is not a session file of this program: its JSON text is not an object in curly brackets.</translation>
    </message>
    <message>
        <source>Es gibt sie nicht (mehr).</source>
        <translation>It does not exist (any more).</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>That is a folder, not a file.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht lesen; vielleicht fehlt die Berechtigung dazu.</source>
        <translation>It cannot be read; perhaps the permission to read it is missing.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht vollständig lesen.</source>
        <translation>It cannot be read completely.</translation>
    </message>
    <message>
        <source>Sie lässt sich dort nicht anlegen; vielleicht fehlt die Berechtigung für den Ordner.</source>
        <translation>It cannot be created there; perhaps the permission for the folder is missing.</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht vollständig schreiben; vielleicht ist der Datenträger voll.</source>
        <translation>It could not be written completely; perhaps the disk is full.</translation>
    </message>
    <message>
        <source>muss eine Zahl von %1 bis %2 sein</source>
        <translation>must be a number from %1 to %2</translation>
    </message>
    <message>
        <source>die Beschreibung der Apparatur</source>
        <translation>the description of the apparatus</translation>
    </message>
    <message>
        <source>die Art der Apparatur</source>
        <translation>the kind of apparatus</translation>
    </message>
    <message>
        <source>die Dicke des Zählrohrfensters in mg/cm²</source>
        <translation>the thickness of the counter tube’s window in mg/cm²</translation>
    </message>
    <message>
        <source>die relative Breite Δp/p des Impulsfensters</source>
        <translation>the relative width Δp/p of the momentum window</translation>
    </message>
    <message>
        <source>die Totzeit des Zählrohrs in Sekunden</source>
        <translation>the dead time of the counter tube in seconds</translation>
    </message>
    <message>
        <source>die Aktivität des Präparats in kBq</source>
        <translation>the activity of the source in kBq</translation>
    </message>
    <message>
        <source>der Zähler</source>
        <translation>the counter</translation>
    </message>
    <message>
        <source>die Einstellung der automatischen Messreihe</source>
        <translation>the setting of the automatic scan</translation>
    </message>
    <message>
        <source>die erste Stellung der automatischen Messreihe</source>
        <translation>the first position of the automatic scan</translation>
    </message>
    <message>
        <source>die letzte Stellung der automatischen Messreihe</source>
        <translation>the last position of the automatic scan</translation>
    </message>
    <message>
        <source>die Schrittweite der automatischen Messreihe</source>
        <translation>the step of the automatic scan</translation>
    </message>
    <message>
        <source>die Messzeit je Punkt der automatischen Messreihe in Sekunden</source>
        <translation>the measuring time per point of the automatic scan in seconds</translation>
    </message>
    <message>
        <source>der Schalter für den Zeitraffer</source>
        <translation>the switch for the fast scan</translation>
    </message>
    <message>
        <source>der Anpassungsbereich der Auswertung</source>
        <translation>the fit range of the analysis</translation>
    </message>
    <message>
        <source>die untere Grenze des Anpassungsbereichs in MeV</source>
        <translation>the lower limit of the fit range in MeV</translation>
    </message>
    <message>
        <source>die obere Grenze des Anpassungsbereichs in MeV</source>
        <translation>the upper limit of the fit range in MeV</translation>
    </message>
    <message>
        <source>darf nicht unter der unteren Grenze (%1) liegen</source>
        <translation>must not lie below the lower limit (%1)</translation>
    </message>
    <message>
        <source>die Dauer einer Nullratenmessung in Sekunden</source>
        <translation>the duration of a background measurement in seconds</translation>
    </message>
    <message>
        <source>muss eine Liste von Namen sein</source>
        <translation>must be a list of names</translation>
    </message>
    <message>
        <source>die Einstellung der Unterrichtsstunde</source>
        <translation>the setting of the lesson</translation>
    </message>
    <message>
        <source>der Startwert der Klasse</source>
        <translation>the class seed</translation>
    </message>
    <message>
        <source>muss aus 1 bis %1 Buchstaben, Ziffern und Bindestrichen bestehen</source>
        <translation>must consist of 1 to %1 letters, digits and hyphens</translation>
    </message>
    <message>
        <source>die Liste der gesperrten Bedienelemente</source>
        <translation>the list of locked controls</translation>
    </message>
    <message>
        <source>die Liste der ausgeblendeten Teile</source>
        <translation>the list of hidden parts</translation>
    </message>
</context>
</TS>

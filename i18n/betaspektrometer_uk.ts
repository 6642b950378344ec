<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="de">
<context>
    <name>AnalysisPage</name>
    <message>
        <source>f</source>
        <comment>degrees of freedom</comment>
        <translation>ν</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <translation>Графік Кюрі</translation>
    </message>
    <message>
        <source>K über der Energie Ek in MeV; Messpunkte mit Fehlerbalken: %1</source>
        <translation>Залежність K від енергії Ek у MeV; виміряні точки з планками похибок: %1</translation>
    </message>
    <message>
        <source>; die angepasste Gerade von %1 MeV bis %2 MeV schneidet die Energieachse bei %3.</source>
        <translation>; пряма апроксимації від %1 MeV до %2 MeV перетинає вісь енергії в точці %3.</translation>
    </message>
    <message>
        <source>; keine angepasste Gerade.</source>
        <translation>; прямої апроксимації немає.</translation>
    </message>
    <message>
        <source>Pfeil links und rechts verschieben die untere Grenze des gelb hinterlegten Anpassungsbereichs, mit der Umschalttaste die obere Grenze; mit der Maus lassen sich die Grenzen ziehen.</source>
        <translation>Клавіші «стрілка ліворуч» і «стрілка праворуч» зсувають нижню межу виділеного жовтим діапазону апроксимації, разом із Shift — верхню межу; межі можна також перетягувати мишею.</translation>
    </message>
    <message>
        <source>Kurie-Diagramm: %1</source>
        <translation>Графік Кюрі: %1</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Препарат X</translation>
    </message>
    <message>
        <source>Für eine Gerade braucht es mindestens zwei Messpunkte mit Zählimpulsen im Anpassungsbereich.</source>
        <translation>Щоб провести пряму, потрібні щонайменше дві точки із зареєстрованими імпульсами в діапазоні апроксимації.</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> у MeV</translation>
    </message>
    <message>
        <source>Im Kurie-Diagramm steht über der Energie E nicht die Zählrate N, sondern K = √(N / (p · (E + E₀) · F(E))); dabei ist p = √(E² + 2 · E · E₀) der Impuls in MeV, E₀ = 0,511 MeV die Ruheenergie des Elektrons und F(E) der Fermi-Faktor. Weil das Spektrum N(E) = k · F(E) · (E + E₀) · p · (Emax − E)² ist, bleibt nach dem Teilen und Wurzelziehen K = √k · (Emax − E): eine fallende Gerade. Sie schneidet die Energieachse genau bei der Maximalenergie Emax, die man so auch aus Messpunkten deutlich unterhalb des Endes bestimmen kann.</source>
        <translation>На графіку Кюрі залежно від енергії E відкладають не швидкість лічби N, а K = √(N / (p · (E + E₀) · F(E))); тут p = √(E² + 2 · E · E₀) — імпульс у MeV, E₀ = 0,511 MeV — енергія спокою електрона, F(E) — функція Фермі. Оскільки спектр N(E) = k · F(E) · (E + E₀) · p · (Emax − E)², після ділення й добування кореня залишається K = √k · (Emax − E): спадна пряма. Вона перетинає вісь енергії саме в точці максимальної енергії Emax, тож Emax можна визначити навіть за точками, що лежать значно нижче від кінця спектра.</translation>
    </message>
    <message>
        <source>Das Zählrohr zeigt auch ohne Elektronen im Mittel %1 Impulse pro Sekunde an; nahe Emax, wo die wahre Zählrate gegen null geht, überwiegt dieser Sockel, und die Punkte biegen von der Geraden nach oben in einen flachen Ausläufer ab, statt die Achse zu schneiden. Umgekehrt kann der Zähler nie mehr als %2 Impulse pro Sekunde anzeigen: Wo das Spektrum höher wäre, bleiben die Punkte unter der Geraden. Darum wird der Sockel vor dem Wurzelziehen abgezogen, und die Anpassung lässt den Ausläufer und übersteuerte Punkte (ab %3 Impulsen pro Sekunde) aus.</source>
        <translation>Навіть без електронів лічильник Гейгера в середньому дає швидкість лічби %1 1/s; поблизу Emax, де справжня швидкість лічби прямує до нуля, переважає цей фон, і точки відхиляються від прямої вгору, у пологий «хвіст», замість того щоб перетнути вісь. І навпаки, лічильник імпульсів ніколи не покаже більше ніж %2 1/s: де спектр мав би бути вищим, точки залишаються під прямою. Тому фон віднімають перед добуванням кореня, а апроксимація не враховує «хвіст» і точки насичення (від %3 1/s).</translation>
    </message>
    <message>
        <source>Messpunkte mit N = 0 gehen nicht in die Anpassung ein: Aus null Impulsen folgt weder ein Wert für K noch ein Fehlerbalken. Sie erscheinen als Pfeil nach unten bis zur oberen Grenze, mit der null Impulse noch verträglich sind (90 %).</source>
        <translation>Точки з N = 0 не входять в апроксимацію: з нуля імпульсів не випливає ні значення K, ні планка похибки. Їх показано стрілками вниз від верхньої межі, з якою нуль імпульсів ще узгоджується (90 %).</translation>
    </message>
    <message>
        <source>Der Zähler zeigt die Hälfte der Impulse an, die er ausgelöst hat; seine Anzeige N streut deshalb nur um etwa √(N/2) und bei hohen Zählraten noch weniger, nicht um √N. Die Fehlerbalken und die Gewichte der Anpassung folgen dieser Streuung.</source>
        <translation>Лічильник імпульсів показує половину імпульсів, які він зареєстрував; тому його показ N має розкид лише близько √(N/2), а за високої швидкості лічби — ще менший, а не √N. Планки похибок і ваги в апроксимації відповідають саме цьому розкиду.</translation>
    </message>
    <message>
        <source>Weniger als zwei verwendbare Messpunkte im Bereich.</source>
        <translation>У діапазоні менше двох придатних точок.</translation>
    </message>
    <message>
        <source>Alle Messpunkte bei derselben Energie.</source>
        <translation>Усі точки мають однакову енергію.</translation>
    </message>
    <message>
        <source>Die Gerade fällt nicht zur Achse ab.</source>
        <translation>Пряма не спадає до осі.</translation>
    </message>
    <message>
        <source>Ungültige Werte.</source>
        <translation>Недійсні значення.</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Auswertung: Kurie-Diagramm</source>
        <translation>Аналіз: графік Кюрі</translation>
    </message>
    <message>
        <source>Kurie-Variable: eine Gerade, die bei Emax die Energieachse schneidet</source>
        <translation>Змінна Кюрі: пряма, що перетинає вісь енергії в точці Emax</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Результат апроксимації</translation>
    </message>
    <message>
        <source>Untere Grenze zu kleineren Energien</source>
        <translation>Нижня межа — до менших енергій</translation>
    </message>
    <message>
        <source>Untere Grenze zu größeren Energien</source>
        <translation>Нижня межа — до більших енергій</translation>
    </message>
    <message>
        <source>Obere Grenze zu kleineren Energien</source>
        <translation>Верхня межа — до менших енергій</translation>
    </message>
    <message>
        <source>Obere Grenze zu größeren Energien</source>
        <translation>Верхня межа — до більших енергій</translation>
    </message>
    <message>
        <source>untere Grenze</source>
        <translation>нижня межа</translation>
    </message>
    <message>
        <source>obere Grenze</source>
        <translation>верхня межа</translation>
    </message>
    <message>
        <source>Standardbereich</source>
        <translation>Типовий діапазон</translation>
    </message>
    <message>
        <source>Den Anpassungsbereich wieder automatisch wählen</source>
        <translation>Знову вибрати діапазон апроксимації автоматично</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung</source>
        <translation>Emax: апроксимації немає</translation>
    </message>
    <message>
        <source>Präparat X: Bestimmen Sie es mit der Tabelle unter „Daten“.</source>
        <translation>Препарат X: визначте його за таблицею «Дані».</translation>
    </message>
    <message>
        <source>Tabellenwert für %1: Emax = %2 MeV (grüne Marke)</source>
        <translation>%1 за таблицею: Emax = %2 MeV (зелена мітка)</translation>
    </message>
    <message>
        <source>Anpassungsbereich: noch keine verwendbaren Messpunkte</source>
        <translation>Діапазон апроксимації: ще немає придатних точок</translation>
    </message>
    <message>
        <source>Anpassungsbereich: %1 MeV bis %2 MeV</source>
        <translation>Діапазон апроксимації: від %1 MeV до %2 MeV</translation>
    </message>
    <message>
        <source>Selbstkontrolle: Ihr Ergebnis prüfen</source>
        <translation>Самоперевірка: перевірте свій результат</translation>
    </message>
    <message>
        <source>Emax in MeV</source>
        <translation>Emax, MeV</translation>
    </message>
    <message>
        <source>Aus Ihrer Anpassung übernommen; Sie können ihn ändern.</source>
        <translation>Узято з вашої апроксимації; ви можете його змінити.</translation>
    </message>
    <message>
        <source>Unsicherheit von Emax in MeV</source>
        <translation>Похибка Emax, MeV</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Показати відповідь</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>Нуклід:</translation>
    </message>
    <message>
        <source>– bitte wählen –</source>
        <translation>– виберіть –</translation>
    </message>
    <message>
        <source>Nuklid, das Sie bestimmt haben</source>
        <translation>Нуклід, який ви визначили</translation>
    </message>
    <message>
        <source>Wählen Sie das Nuklid, das zu Ihrer Messung passt.</source>
        <translation>Виберіть нуклід, який відповідає вашому вимірюванню.</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Emax und das Nuklid prüfen lassen</source>
        <translation>Перевірити Emax і нуклід</translation>
    </message>
    <message>
        <source>Rückmeldung der Selbstkontrolle</source>
        <translation>Відгук самоперевірки</translation>
    </message>
</context>
<context>
    <name>ApparatusDialog</name>
    <message>
        <source>Apparatur</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>ideale Apparatur: jedes Elektron der eingestellten Energie wird gezählt</source>
        <translation>ідеальна установка: реєструється кожен електрон заданої енергії</translation>
    </message>
    <message>
        <source>reale Apparatur: wie ein Schulgerät mit Zählrohr</source>
        <translation>реальна установка: як шкільний прилад із лічильником Гейгера</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>типово: %1</translation>
    </message>
    <message>
        <source>Zählrohrfenster (Glimmer) in mg/cm²</source>
        <translation>вікно лічильника (слюда), mg/cm²</translation>
    </message>
    <message>
        <source>Impulsfenster Δp/p in %</source>
        <translation>вікно за імпульсом Δp/p, %</translation>
    </message>
    <message>
        <source>Totzeit des Zählrohrs in µs</source>
        <translation>мертвий час лічильника, µs</translation>
    </message>
    <message>
        <source>Aktivität des Präparats in kBq</source>
        <translation>активність препарату, kBq</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>Типові значення</translation>
    </message>
</context>
<context>
    <name>ApparatusSketch</name>
    <message>
        <source>Skizze des Spektrometers</source>
        <translation>Схема спектрометра</translation>
    </message>
    <message>
        <source>Quadratisches Magnetfeld, das in die Zeichenebene hinein zeigt. Unten links das rote Präparat, oben rechts das Zählrohr. Ein gestrichelter Viertelkreis mit dem Radius r = 3 cm führt vom Präparat zum Zählrohr.</source>
        <translation>Квадратна область магнітного поля, напрямленого в площину рисунка. Ліворуч унизу — червоний препарат, праворуч угорі — лічильник Гейгера. Штрихова чверть кола радіусом r = 3 cm веде від препарату до лічильника.</translation>
    </message>
    <message>
        <source>(homogenes Magnetfeld)</source>
        <translation>(однорідне магнітне поле)</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Препарат</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>Лічильник</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Simulation eines Magnetfeld-Betaspektrometers für den Physikunterricht: die Bahnen der Elektronen, ein Zählrohr, Messreihen und ihre Auswertung.</source>
        <translation>Моделювання магнітного бета-спектрометра для уроків фізики: траєкторії електронів, лічильник Гейгера, серії вимірювань та їх обробка.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>мова</translation>
    </message>
    <message>
        <source>Mit diesem Präparat beginnen, z. B. P-32 oder Kr-85.</source>
        <translation>Почати з цього препарату, напр. P-32 або Kr-85.</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>препарат</translation>
    </message>
    <message>
        <source>Mit dieser Stellung des Reglers beginnen (%1 bis %2).</source>
        <translation>Почати з цього положення регулятора (від %1 до %2).</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>положення</translation>
    </message>
    <message>
        <source>Messzeit in Sekunden: %1 oder %2.</source>
        <translation>Час вимірювання в секундах: %1 або %2.</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>секунди</translation>
    </message>
    <message>
        <source>Farben: classic (dunkel, wie gewohnt) oder projector (hell, für den Beamer). Ohne die Angabe gilt die zuletzt gewählte.</source>
        <translation>Кольори: classic (темні, як зазвичай) або projector (світлі, для проєктора). Якщо не вказано, діють кольори, вибрані востаннє.</translation>
    </message>
    <message>
        <source>Ein Klick für jeden gezählten Impuls: on oder off (aus, wenn nicht angegeben).</source>
        <translation>Клацання на кожен зареєстрований імпульс: on або off (вимкнено, якщо не вказано).</translation>
    </message>
    <message>
        <source>Apparatur: ideal (wie gewohnt) oder real (Impulsfenster, Zählrohrfenster, Totzeit, Nullrate einer Schulapparatur).</source>
        <translation>Установка: ideal (як зазвичай) або real (вікно за імпульсом, вікно лічильника, мертвий час і фон шкільної установки).</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung (.betaspek) öffnen.</source>
        <translation>Відкрити збережений сеанс (.betaspek).</translation>
    </message>
    <message>
        <source>[Datei]</source>
        <translation>[файл]</translation>
    </message>
    <message>
        <source>%1: %2 Mehr mit --help.</source>
        <translation>%1: %2 Докладніше: --help.</translation>
    </message>
    <message>
        <source>Nur eine Sitzungsdatei lässt sich öffnen, nicht %1.</source>
        <translation>Можна відкрити лише один файл сеансу, а не %1.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1 (sonst die des Systems).</source>
        <translation>Мова інтерфейсу: %1 (інакше мова системи).</translation>
    </message>
    <message>
        <source>Startwert der Zufallszahlen für eine Klasse (1 bis %1 Buchstaben, Ziffern und Bindestriche): Mit demselben Startwert und denselben Schritten zählen alle Programme dieselben Impulse.</source>
        <translation>Початкове значення випадкових чисел для класу (від 1 до %1 літер, цифр і дефісів): з тим самим початковим значенням і тими самими кроками всі програми лічать ті самі імпульси.</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>початкове значення</translation>
    </message>
    <message>
        <source>Diese Bedienelemente sperren, durch Kommas getrennt: %1.</source>
        <translation>Заблокувати ці елементи керування, через кому: %1.</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>список</translation>
    </message>
    <message>
        <source>Diese Teile verbergen, durch Kommas getrennt: %1.</source>
        <translation>Приховати ці частини, через кому: %1.</translation>
    </message>
    <message>
        <source>Selbstkontrolle bei einer unbekannten Probe: off (keine), 1 oder 2 Versuche (ohne die Angabe 2) oder any (beliebig viele, die Lösung nur auf Wunsch).</source>
        <translation>Самоперевірка з невідомим препаратом: off (немає), 1 або 2 спроби (якщо не вказано, 2) або any (скільки завгодно, відповідь лише на запит).</translation>
    </message>
</context>
<context>
    <name>CounterClicks</name>
    <message>
        <source>Kein Tonausgabegerät gefunden: Die Klicks des Zählrohrs sind nicht zu hören. Alles andere arbeitet wie sonst.</source>
        <translation>Не знайдено пристрою виведення звуку: клацання лічильника не буде чути. Усе інше працює як завжди.</translation>
    </message>
</context>
<context>
    <name>DataExport</name>
    <message>
        <source>Präparat</source>
        <translation>Препарат</translation>
    </message>
    <message>
        <source>Messzeit in s</source>
        <translation>Час вимірювання, s</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>Фон, 1/s</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>real: Zählrohrfenster %1 mg/cm², Δp/p %2 %, Totzeit %3 µs, Aktivität %4 kBq</source>
        <translation>реальна: вікно лічильника %1 mg/cm², Δp/p %2 %, мертвий час %3 µs, активність %4 kBq</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Вимірювання</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Препарат X</translation>
    </message>
    <message>
        <source>: Messreihe</source>
        <translation>: серія вимірювань</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Збережено</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Протокол вимірювань</translation>
    </message>
    <message>
        <source>d. MMMM yyyy, HH:mm &apos;Uhr&apos;</source>
        <comment>date and time of the record</comment>
        <translation>d MMMM yyyy &apos;р.&apos;, HH:mm</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>Препарат: %1</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>Час вимірювання: %1 s</translation>
    </message>
    <message>
        <source>Nullrate: %1 1/s</source>
        <translation>Фон: %1 1/s</translation>
    </message>
    <message>
        <source>Messungen: %1</source>
        <translation>Вимірювань: %1</translation>
    </message>
    <message>
        <source>Tabellenwert %1 MeV</source>
        <translation>табличне значення %1 MeV</translation>
    </message>
    <message>
        <source>Anpassung von %1 bis %2 MeV</source>
        <translation>Апроксимація від %1 до %2 MeV</translation>
    </message>
    <message>
        <source>Noch keine Messungen.</source>
        <translation>Вимірювань ще немає.</translation>
    </message>
    <message>
        <source>… und %1 weitere Messungen (vollständig in der CSV-Datei)</source>
        <translation>… і ще вимірювань: %1 (усі — у файлі CSV)</translation>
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
        <translation>%1, масове число %2, порядковий номер %3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>Einige Daten der verwendeten Betastrahler:</source>
        <translation>Дані про використані бета-випромінювачі:</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Нуклід</translation>
    </message>
    <message>
        <source>Halbwertszeit</source>
        <translation>Період напіврозпаду</translation>
    </message>
    <message>
        <source>Kernmasse des Präparats</source>
        <translation>Маса ядра нукліда</translation>
    </message>
    <message>
        <source>Kernmasse des Tochteratoms</source>
        <translation>Маса ядра дочірнього атома</translation>
    </message>
    <message>
        <source>Masse des Elektrons: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0,000548579909 u</source>
        <translation>Маса електрона: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0,000548579909 u</translation>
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
        <translation>Магнітне поле</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Datei</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Sitzung öffnen oder speichern, Messreihe als CSV-Tabelle, Diagramm speichern, Drucken</source>
        <translation>Відкрити або зберегти сеанс, зберегти серію як таблицю CSV, зберегти графік, надрукувати</translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation>Відкрити…</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung öffnen: Präparat, Einstellungen und Messreihe</source>
        <translation>Відкрити збережений сеанс: препарат, налаштування і серію вимірювань</translation>
    </message>
    <message>
        <source>Speichern…</source>
        <translation>Зберегти…</translation>
    </message>
    <message>
        <source>Präparat, Einstellungen und Messreihe als Sitzungsdatei speichern</source>
        <translation>Зберегти препарат, налаштування і серію вимірювань як файл сеансу</translation>
    </message>
    <message>
        <source>Speichern als CSV…</source>
        <translation>Зберегти як CSV…</translation>
    </message>
    <message>
        <source>Die Messreihe als Tabelle für eine Tabellenkalkulation speichern</source>
        <translation>Зберегти серію вимірювань як таблицю для програми електронних таблиць</translation>
    </message>
    <message>
        <source>Diagramm speichern…</source>
        <translation>Зберегти графік…</translation>
    </message>
    <message>
        <source>Das Diagramm dieser Seite als Bild (PNG, SVG) oder PDF speichern</source>
        <translation>Зберегти графік цієї сторінки як зображення (PNG, SVG) або PDF</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Друк…</translation>
    </message>
    <message>
        <source>Ein Messprotokoll auf einer Seite drucken</source>
        <translation>Надрукувати протокол вимірювань на одній сторінці</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Simulation für Schulen</source>
        <translation>Моделювання для шкіл</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>zum nächsten, zum vorigen Bedienelement</source>
        <translation>до наступного, до попереднього елемента керування</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Пробіл</translation>
    </message>
    <message>
        <source>drückt den Knopf, der den Fokus hat</source>
        <translation>натискає кнопку, що має фокус</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Клавіші зі стрілками</translation>
    </message>
    <message>
        <source>wählen Präparat und Messzeit; Regler in kleinen Schritten</source>
        <translation>вибір препарату й часу; регулятор — малими кроками</translation>
    </message>
    <message>
        <source>Bild↑, Bild↓, Pos1, Ende</source>
        <translation>Page Up, Page Down, Home, End</translation>
    </message>
    <message>
        <source>Regler in großen Schritten, an den Anfang, an das Ende</source>
        <translation>регулятор — великими кроками, на початок, у кінець</translation>
    </message>
    <message>
        <source>←, → im Kurie-Diagramm</source>
        <translation>←, → на графіку Кюрі</translation>
    </message>
    <message>
        <source>untere Grenze des Bereichs, mit Umschalt die obere</source>
        <translation>нижня межа діапазону, із Shift — верхня</translation>
    </message>
    <message>
        <source>Vollbild ein und aus</source>
        <translation>повноекранний режим: увімкнути і вимкнути</translation>
    </message>
    <message>
        <source>Strg+Plus, Strg+Minus, Strg+0</source>
        <translation>Ctrl+плюс, Ctrl+мінус, Ctrl+0</translation>
    </message>
    <message>
        <source>größer, kleiner, Originalgröße (1:1)</source>
        <translation>більше, менше, початковий розмір (1:1)</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Клавіатура</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>Das Energiespektrum eines Betastrahlers</source>
        <translation>Енергетичний спектр бета-випромінювача</translation>
    </message>
    <message>
        <source>Das Programm simuliert ein magnetisches Spektrometer, mit dem das Energiespektrum eines Betastrahlers aufgenommen wird. Die Elektronen aus dem Präparat durchlaufen in einem homogenen Magnetfeld einen Viertelkreis mit dem Radius &lt;i&gt;r&lt;/i&gt; = 3 cm und gelangen so in das Zählrohr. Nur Elektronen mit passender Energie treffen das Zählrohr: Mit der Flussdichte &lt;i&gt;B&lt;/i&gt; wählt man also die Energie der gezählten Elektronen. Ihre kinetische Energie ist</source>
        <translation>Програма моделює магнітний спектрометр, за допомогою якого вимірюють енергетичний спектр бета-випромінювача. Електрони з препарату рухаються в однорідному магнітному полі по чверті кола радіусом &lt;i&gt;r&lt;/i&gt; = 3 cm і так потрапляють у лічильник Гейгера. Лічильника досягають лише електрони з відповідною енергією: отже, індукцією &lt;i&gt;B&lt;/i&gt; вибирають енергію електронів, які реєструються. Їхня кінетична енергія дорівнює</translation>
    </message>
    <message>
        <source>Kinetische Energie der Elektronen, die das Zählrohr erreichen</source>
        <translation>Кінетична енергія електронів, що досягають лічильника</translation>
    </message>
    <message>
        <source>Für die Zählrate &lt;i&gt;N&lt;/i&gt; bei dieser Energie gilt</source>
        <translation>Швидкість лічби &lt;i&gt;N&lt;/i&gt; за цієї енергії дорівнює</translation>
    </message>
    <message>
        <source>Zählrate in Abhängigkeit von der kinetischen Energie</source>
        <translation>Швидкість лічби залежно від кінетичної енергії</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>де</translation>
    </message>
    <message>
        <source>Fermi-Faktor F und seine Hilfsgröße x</source>
        <translation>Функція Фермі F і її допоміжна величина x</translation>
    </message>
    <message>
        <source>Geschwindigkeit der Elektronen in Einheiten der Lichtgeschwindigkeit</source>
        <translation>Швидкість електронів в одиницях швидкості світла</translation>
    </message>
    <message>
        <source>Dabei ist &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0,511 MeV die Ruheenergie des Elektrons, &lt;i&gt;e&lt;/i&gt; die Elementarladung, &lt;i&gt;r&lt;/i&gt; = 3 cm der Bahnradius, &lt;i&gt;c&lt;/i&gt; die Lichtgeschwindigkeit und &lt;i&gt;B&lt;/i&gt; die magnetische Flussdichte. &lt;i&gt;Z&lt;/i&gt;′ ist die Kernladungszahl des Tochterkerns, &lt;i&gt;k&lt;/i&gt; berücksichtigt die Aktivität des Präparats, und &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; ist die Maximalenergie der Betastrahlung.</source>
        <translation>Тут &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0,511 MeV — енергія спокою електрона, &lt;i&gt;e&lt;/i&gt; — елементарний заряд, &lt;i&gt;r&lt;/i&gt; = 3 cm — радіус траєкторії, &lt;i&gt;c&lt;/i&gt; — швидкість світла, &lt;i&gt;B&lt;/i&gt; — індукція магнітного поля. &lt;i&gt;Z&lt;/i&gt;′ — зарядове число дочірнього ядра, &lt;i&gt;k&lt;/i&gt; враховує активність препарату, а &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; — максимальна енергія бета-випромінювання.</translation>
    </message>
    <message>
        <source>Die berechneten Zählraten werden zufällig gestreut, wie bei einer echten Messung. Eine Nullrate (Untergrund) wird nicht berücksichtigt.</source>
        <translation>Обчислені швидкості лічби випадково розкидані, як у справжньому вимірюванні. Фон не враховується.</translation>
    </message>
</context>
<context>
    <name>LabTools</name>
    <message>
        <source>Automatische Messreihe und Nullrate</source>
        <translation>Автоматична серія вимірювань і фон</translation>
    </message>
    <message>
        <source>Automatische Messreihe:</source>
        <translation>Автоматична серія:</translation>
    </message>
    <message>
        <source>Stellung von</source>
        <translation>положення від</translation>
    </message>
    <message>
        <source>Messreihe ab Stellung</source>
        <translation>Серія від положення</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Messreihe bis Stellung</source>
        <translation>Серія до положення</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>крок</translation>
    </message>
    <message>
        <source>Schrittweite der Stellung</source>
        <translation>Крок зміни положення</translation>
    </message>
    <message>
        <source>%1 s je Punkt</source>
        <translation>%1 s на точку</translation>
    </message>
    <message>
        <source>Messzeit je Punkt</source>
        <translation>Час вимірювання на точку</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Реал. час</translation>
    </message>
    <message>
        <source>Zeitraffer</source>
        <translation>Швидко</translation>
    </message>
    <message>
        <source>Tempo der Messreihe</source>
        <translation>Темп серії</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Automatische Messreihe starten</source>
        <translation>Почати автоматичну серію вимірювань</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Nach dem laufenden Punkt aufhören</source>
        <translation>Зупинитися після поточної точки</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Sofort aufhören; der angefangene Punkt wird verworfen</source>
        <translation>Зупинитися негайно; розпочату точку буде відкинуто</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Nullrate einschalten</source>
        <translation>Увімкнути фон</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>Швидкість лічби фону, 1/s</translation>
    </message>
    <message>
        <source>Nullrate messen</source>
        <translation>Виміряти фон</translation>
    </message>
    <message>
        <source>Ohne Präparat messen: nur die Nullrate, als eigene Zeile</source>
        <translation>Виміряти без препарату: лише фон, окремим рядком</translation>
    </message>
    <message>
        <source>für</source>
        <translation>за</translation>
    </message>
    <message>
        <source>Dauer der Nullratenmessung in s</source>
        <translation>Тривалість вимірювання фону, s</translation>
    </message>
    <message>
        <source>Flussdichte B von %1 T bis %2 T</source>
        <translation>Індукція B від %1 T до %2 T</translation>
    </message>
    <message>
        <source>Punkt %1 von %2</source>
        <translation>Точка %1 з %2</translation>
    </message>
    <message>
        <source>%1 Punkte gemessen</source>
        <translation>Виміряно точок: %1</translation>
    </message>
</context>
<context>
    <name>LessonHandout</name>
    <message>
        <source>Präparat</source>
        <translation>Препарат</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Магнітне поле</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Час вимірювання</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>Крива моделі</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>Спектр на сторінці «Інфо»</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>Автоматична серія вимірювань</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Серія</translation>
    </message>
    <message>
        <source>Bestimmen Sie Emax der unbekannten Probe X und identifizieren Sie das Nuklid.</source>
        <translation>Визначте Emax невідомого препарату X і встановіть, який це нуклід.</translation>
    </message>
    <message>
        <source>Messen Sie das Betaspektrum von %1 und bestimmen Sie daraus die Maximalenergie Emax.</source>
        <translation>Виміряйте бета-спектр препарату %1 і визначте з нього максимальну енергію Emax.</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>Препарат: %1</translation>
    </message>
    <message>
        <source>unbekannte Probe X</source>
        <translation>невідомий препарат X</translation>
    </message>
    <message>
        <source>Magnetfeld: Stellung %1 von 3200</source>
        <translation>Магнітне поле: положення %1 з 3200</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>Час вимірювання: %1 с</translation>
    </message>
    <message>
        <source>Seite beim Start: %1</source>
        <translation>Сторінка на початку: %1</translation>
    </message>
    <message>
        <source>Sprache: %1</source>
        <translation>Мова: %1</translation>
    </message>
    <message>
        <source>Apparatur: %1</source>
        <translation>Установка: %1</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>реальна шкільна установка</translation>
    </message>
    <message>
        <source>ideale Apparatur</source>
        <translation>ідеальна установка</translation>
    </message>
    <message>
        <source>Farben: %1</source>
        <translation>Кольори: %1</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>проєктор (світлі)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>класичні</translation>
    </message>
    <message>
        <source>Ton: %1</source>
        <translation>Звук: %1</translation>
    </message>
    <message>
        <source>an</source>
        <translation>увімк.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>вимк.</translation>
    </message>
    <message>
        <source>Startwert der Klasse: %1</source>
        <translation>Початкове значення класу: %1</translation>
    </message>
    <message>
        <source>Gesperrt: %1</source>
        <translation>Заблоковано: %1</translation>
    </message>
    <message>
        <source>Ausgeblendet: %1</source>
        <translation>Приховано: %1</translation>
    </message>
    <message>
        <source>Betaspektrometer: Aufgabe für die Stunde</source>
        <translation>Бета-спектрометр: завдання на урок</translation>
    </message>
</context>
<context>
    <name>LessonLocks</name>
    <message>
        <source>Für diese Unterrichtsstunde von der Lehrkraft festgelegt.</source>
        <translation>Встановлено вчителем для цього уроку.</translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>Das Präparat „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Препарату «%1» немає; можливі: %2.</translation>
    </message>
    <message>
        <source>Die Stellung „%1“ gibt es nicht; möglich sind ganze Zahlen von %2 bis %3.</source>
        <translation>Положення «%1» немає; можливі цілі числа від %2 до %3.</translation>
    </message>
    <message>
        <source>Die Messzeit „%1“ gibt es nicht; möglich sind %2 (Sekunden).</source>
        <translation>Часу вимірювання «%1» немає; можливі: %2 (у секундах).</translation>
    </message>
    <message>
        <source>Die Seite „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Сторінки «%1» немає; можливі: %2.</translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ ist ungültig.</source>
        <translation>Код завдання «%1» недійсний.</translation>
    </message>
    <message>
        <source>Die Farben „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Кольорів «%1» немає; можливі %2.</translation>
    </message>
    <message>
        <source>Der Ton „%1“ geht nicht; möglich sind %2.</source>
        <translation>Звук «%1» неможливий; можливі %2.</translation>
    </message>
    <message>
        <source>Die Apparatur „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Установки «%1» немає; можливі %2.</translation>
    </message>
    <message>
        <source>Nicht verwendet (unbekannt oder ungültig): %1</source>
        <translation>Не використано (невідоме або недійсне): %1</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Мови «%1» немає; можливі: %2.</translation>
    </message>
    <message>
        <source>Den Startwert „%1“ gibt es nicht; möglich sind 1 bis %2 Buchstaben, Ziffern und Bindestriche.</source>
        <translation>Початкового значення «%1» немає; можливі: від 1 до %2 літер, цифр і дефісів.</translation>
    </message>
    <message>
        <source>Die Sperre „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Блокування «%1» немає; можливі %2.</translation>
    </message>
    <message>
        <source>Den Teil „%1“ gibt es nicht; verbergen lassen sich %2.</source>
        <translation>Частини «%1» немає; приховати можна %2.</translation>
    </message>
    <message>
        <source>Die Selbstkontrolle „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Самоперевірки «%1» немає; можливі %2.</translation>
    </message>
</context>
<context>
    <name>Nuclide</name>
    <message>
        <source>Tritium (H-3)</source>
        <translation>Тритій H-3</translation>
    </message>
    <message>
        <source>12 Jahre 120 Tage</source>
        <translation>12 років 120 днів</translation>
    </message>
    <message>
        <source>Kohlenstoff (C-14)</source>
        <translation>Вуглець C-14</translation>
    </message>
    <message>
        <source>5730 Jahre</source>
        <translation>5730 років</translation>
    </message>
    <message>
        <source>Phosphor (P-32)</source>
        <translation>Фосфор P-32</translation>
    </message>
    <message>
        <source>14 Tage 6 Stunden</source>
        <translation>14 днів 6 годин</translation>
    </message>
    <message>
        <source>Krypton (Kr-85)</source>
        <translation>Криптон Kr-85</translation>
    </message>
    <message>
        <source>10 Jahre 264 Tage</source>
        <translation>10 років 264 дні</translation>
    </message>
    <message>
        <source>Argon (Ar-42)</source>
        <translation>Аргон Ar-42</translation>
    </message>
    <message>
        <source>32 Jahre 328 Tage</source>
        <translation>32 роки 328 днів</translation>
    </message>
    <message>
        <source>Argon (Ar-41)</source>
        <translation>Аргон Ar-41</translation>
    </message>
    <message>
        <source>1 Stunde 49,7 Min.</source>
        <translation>1 година 49,7 хв</translation>
    </message>
    <message>
        <source>Jod (I-131)</source>
        <translation>Йод I-131</translation>
    </message>
    <message>
        <source>8 Tage 36 Minuten</source>
        <translation>8 днів 36 хвилин</translation>
    </message>
    <message>
        <source>Cäsium (Cs-137)</source>
        <translation>Цезій Cs-137</translation>
    </message>
    <message>
        <source>30 Jahre 29 Tage</source>
        <translation>30 років 29 днів</translation>
    </message>
    <message>
        <source>Yttrium (Y-90)</source>
        <translation>Ітрій Y-90</translation>
    </message>
    <message>
        <source>Blei (Pb-210)</source>
        <translation>Свинець-210</translation>
    </message>
    <message>
        <source>22 Jahre</source>
        <translation>22 роки</translation>
    </message>
    <message>
        <source>2 Tage 16,1 Stunden</source>
        <translation>2 дні 16,1 години</translation>
    </message>
</context>
<context>
    <name>SelfCheck</name>
    <message>
        <source>Geben Sie Emax und seine Unsicherheit als positive Zahlen in MeV ein; dieser Versuch zählt nicht.</source>
        <translation>Введіть Emax і його похибку як додатні числа в MeV; ця спроба не зараховується.</translation>
    </message>
    <message>
        <source>Richtig: Emax passt, und das Nuklid stimmt.</source>
        <translation>Правильно: Emax узгоджується, і нуклід правильний.</translation>
    </message>
    <message>
        <source>Emax passt, aber prüfen Sie die Tabelle auf Daten noch einmal.</source>
        <translation>Emax узгоджується, але ще раз перевірте таблицю на сторінці «Дані».</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber Emax liegt weiter als zwei Unsicherheiten vom richtigen Wert entfernt. Prüfen Sie den Anpassungsbereich.</source>
        <translation>Нуклід правильний, але Emax відрізняється від правильного значення більше ніж на дві похибки. Перевірте діапазон апроксимації.</translation>
    </message>
    <message>
        <source>Weder Emax noch das Nuklid passen. Prüfen Sie den Anpassungsbereich und die Tabelle auf Daten.</source>
        <translation>Ні Emax, ні нуклід не узгоджуються. Перевірте діапазон апроксимації і таблицю на сторінці «Дані».</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber die Unsicherheit ist größer als 10 % von Emax. Messen Sie genauer, etwa mit mehr Punkten oder längerer Messzeit.</source>
        <translation>Нуклід правильний, але похибка більша за 10 % від Emax. Вимірюйте точніше, наприклад з більшою кількістю точок або довшим часом вимірювання.</translation>
    </message>
    <message>
        <source>Die Unsicherheit ist größer als 10 % von Emax, und das Nuklid stimmt nicht. Messen Sie genauer und prüfen Sie die Tabelle auf Daten.</source>
        <translation>Похибка більша за 10 % від Emax, і нуклід неправильний. Вимірюйте точніше і перевірте таблицю на сторінці «Дані».</translation>
    </message>
    <message>
        <source>Versuche übrig: %1</source>
        <translation>Залишилося спроб: %1</translation>
    </message>
    <message>
        <source>Versuche: beliebig viele</source>
        <translation>Спроб: скільки завгодно</translation>
    </message>
    <message>
        <source>Lösung: %1, Emax = %2 MeV</source>
        <translation>Відповідь: %1, Emax = %2 MeV</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Versuche</source>
        <translation>Самоперевірка, спроби</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 (beliebig viele)</source>
        <translation>%1 (скільки завгодно)</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Emax</source>
        <translation>Самоперевірка, Emax</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Nuklid</source>
        <translation>Самоперевірка, нуклід</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>не вибрано</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Ergebnis</source>
        <translation>Самоперевірка, результат</translation>
    </message>
    <message>
        <source>noch nicht geprüft</source>
        <translation>ще не перевірено</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Lösung gezeigt</source>
        <translation>Самоперевірка, показано відповідь</translation>
    </message>
</context>
<context>
    <name>SeriesPage</name>
    <message>
        <source>Diagramm der Messreihe</source>
        <translation>Графік серії вимірювань</translation>
    </message>
    <message>
        <source>Gemessene Zählrate N/t mit Fehlerbalken über der Energie Ek in MeV für das gewählte Präparat (Messpunkte: %1) und als Kurve die vom Modell erwartete Zählrate.</source>
        <translation>Виміряна швидкість лічби N/t із планками похибок залежно від енергії Ek у MeV для вибраного препарату (точок: %1), а також крива швидкості лічби, яку очікують за моделлю.</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Препарат X</translation>
    </message>
    <message>
        <source>Zählrate ohne Nullrate in 1/s</source>
        <translation>Швидкість лічби без фону, 1/s</translation>
    </message>
    <message>
        <source>Zählrate in 1/s</source>
        <translation>Швидкість лічби, 1/s</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> у MeV</translation>
    </message>
    <message>
        <source>erwartet (Modell)</source>
        <translation>очікувана (модель)</translation>
    </message>
    <message>
        <source>gemessen minus Nullrate, mit Fehler</source>
        <translation>виміряна мінус фон, з похибкою</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t = √N/t</source>
        <translation>виміряна, похибка ΔN/t = √N/t</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t ≈ √(N/2)/t</source>
        <translation>виміряна, похибка ΔN/t ≈ √(N/2)/t</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Препарат</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>Положення</translation>
    </message>
    <message>
        <source>B in T</source>
        <translation>B, T</translation>
    </message>
    <message>
        <source>Ek in MeV</source>
        <translation>Ek, MeV</translation>
    </message>
    <message>
        <source>t in s</source>
        <translation>t, s</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>N/t in 1/s</source>
        <translation>N/t, 1/s</translation>
    </message>
    <message>
        <source>ΔN/t in 1/s</source>
        <translation>ΔN/t, 1/s</translation>
    </message>
    <message>
        <source>netto in 1/s</source>
        <translation>без фону, 1/s</translation>
    </message>
    <message>
        <source>Δnetto in 1/s</source>
        <translation>Δ(без фону), 1/s</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Серія вимірювань</translation>
    </message>
    <message>
        <source>Jede Messung, die bis zum Ende der Messzeit läuft, kommt als neue Zeile hinzu. Die Messreihe gilt nur, solange das Programm läuft.</source>
        <translation>Кожне вимірювання, доведене до кінця заданого часу, додається новим рядком. Серія вимірювань зберігається, лише поки працює програма.</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Таблиця серії вимірювань</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Messreihe als Tabelle in die Zwischenablage kopieren</source>
        <translation>Копіювати серію вимірювань як таблицю в буфер обміну</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen</source>
        <translation>Видалити всі вимірювання серії</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Kurie-Diagramm und Maximalenergie aus den Messungen des gewählten Präparats</source>
        <translation>Графік Кюрі та максимальна енергія за вимірюваннями вибраного препарату</translation>
    </message>
    <message>
        <source>Messreihe löschen</source>
        <translation>Очистити серію</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen?</source>
        <translation>Видалити всі вимірювання серії?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>SpectrumPlot</name>
    <message>
        <source>Energiespektrum des gewählten Präparats</source>
        <translation>Енергетичний спектр вибраного препарату</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt.</source>
        <translation>Препарат невідомий, тому його спектр тут не показано.</translation>
    </message>
    <message>
        <source>Diagramm: Zählrate N über der kinetischen Energie Ek in MeV für %1, von 0 bis Emax = %2 MeV.</source>
        <translation>Графік: швидкість лічби N залежно від кінетичної енергії Ek у MeV для препарату %1, від 0 до Emax = %2 MeV.</translation>
    </message>
    <message>
        <source>Spektrum des Präparats X</source>
        <translation>Спектр препарату X</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt. Nehmen Sie es mit der Messreihe auf.</source>
        <translation>Препарат невідомий, тому його спектр тут не показано. Виміряйте його за допомогою серії вимірювань.</translation>
    </message>
    <message>
        <source>Spektrum von %1</source>
        <translation>Спектр: %1</translation>
    </message>
    <message>
        <source>Spektrum des Präparats</source>
        <translation>Спектр препарату</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation> у MeV</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Magnetfeldspektrometer für Betastrahlung</source>
        <translation>Магнітний спектрометр для бета-випромінювання</translation>
    </message>
    <message>
        <source>Bedienung für Bildschirmleser</source>
        <translation>Керування для програм зчитування з екрана</translation>
    </message>
    <message>
        <source>Magnetische Flussdichte</source>
        <translation>Магнітна індукція</translation>
    </message>
    <message>
        <source>Präparate</source>
        <translation>Препарати</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Таблиця серії вимірювань</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Результат апроксимації</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <comment>file name of the saved plot</comment>
        <translation>Серія</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <comment>file name of the saved plot</comment>
        <translation>Графік-Кюрі</translation>
    </message>
    <message>
        <source>Vollbild ein/aus</source>
        <translation>Повний екран увімк./вимк.</translation>
    </message>
    <message>
        <source>Originalgröße (1:1)</source>
        <translation>Початковий розмір (1:1)</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Менше</translation>
    </message>
    <message>
        <source>Projektorfarben (hell)</source>
        <translation>Кольори для проєктора (світлі)</translation>
    </message>
    <message>
        <source>Ton: Klicks des Zählrohrs</source>
        <translation>Звук: клацання лічильника</translation>
    </message>
    <message>
        <source>Apparatur …</source>
        <translation>Установка …</translation>
    </message>
    <message>
        <source>Präparat aufdecken</source>
        <translation>Розкрити препарат</translation>
    </message>
    <message>
        <source>Das unbekannte Präparat jetzt aufdecken?</source>
        <translation>Розкрити невідомий препарат зараз?</translation>
    </message>
    <message>
        <source>Aufdecken</source>
        <translation>Розкрити</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Präparat aufgedeckt</source>
        <translation>Препарат розкрито</translation>
    </message>
    <message>
        <source>Das Präparat X ist %1.</source>
        <translation>Препарат X — це %1.</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Робоча область</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>Лічильник</translation>
    </message>
    <message>
        <source>Zählrohröffnung</source>
        <translation>Вікно лічильника</translation>
    </message>
    <message>
        <source>Zähldraht</source>
        <translation>Нитка лічильника</translation>
    </message>
    <message>
        <source>Leitung zum Zähler</source>
        <translation>Кабель до лічильника імпульсів</translation>
    </message>
    <message>
        <source>Leitung zur Feldregelung</source>
        <translation>Кабель до регулятора поля</translation>
    </message>
    <message>
        <source>reale Apparatur</source>
        <translation>реальна установка</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Препарат</translation>
    </message>
    <message>
        <source>Präparathalter</source>
        <translation>Тримач препарату</translation>
    </message>
    <message>
        <source>Leitung zur Präparatwahl</source>
        <translation>Кабель до перемикача препаратів</translation>
    </message>
    <message>
        <source>Rahmen der Schaltflächen</source>
        <translation>Рамка кнопок</translation>
    </message>
    <message>
        <source>linker Spaltblock</source>
        <translation>лівий блок щілини</translation>
    </message>
    <message>
        <source>rechter Spaltblock</source>
        <translation>правий блок щілини</translation>
    </message>
    <message>
        <source>Umriss des Präparathalters</source>
        <translation>Контур тримача препарату</translation>
    </message>
    <message>
        <source>Umriss des Zählrohrs</source>
        <translation>Контур лічильника</translation>
    </message>
    <message>
        <source>Argon-42</source>
        <translation>Аргон-42</translation>
    </message>
    <message>
        <source>Phosphor-32</source>
        <translation>Фосфор-32</translation>
    </message>
    <message>
        <source>Tritium</source>
        <translation>Тритій</translation>
    </message>
    <message>
        <source>Krypton-85</source>
        <translation>Криптон-85</translation>
    </message>
    <message>
        <source>Kohlenstoff-14</source>
        <translation>Вуглець-14</translation>
    </message>
    <message>
        <source>Argon-41</source>
        <translation>Аргон-41</translation>
    </message>
    <message>
        <source>Jod-131</source>
        <translation>Йод-131</translation>
    </message>
    <message>
        <source>Cäsium-137</source>
        <translation>Цезій-137</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Магнітне поле</translation>
    </message>
    <message>
        <source>Elektronenbahnen im Magnetfeld</source>
        <translation>Траєкторії електронів у магнітному полі</translation>
    </message>
    <message>
        <source>Yttrium-90</source>
        <translation>Ітрій-90</translation>
    </message>
    <message>
        <source>Blei-210</source>
        <translation>Свинець-210</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat X</source>
        <translation>Невідомий препарат X</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Лічба</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скид</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Хід вимірювання</translation>
    </message>
    <message>
        <source>Messdauer</source>
        <translation>Тривалість вимірювання</translation>
    </message>
    <message>
        <source>Zählrate</source>
        <translation>Швидкість лічби</translation>
    </message>
    <message>
        <source>Energie am Zählrohr</source>
        <translation>Енергія електронів на лічильнику</translation>
    </message>
    <message>
        <source>Regelung des Magnetfeldes</source>
        <translation>Керування магнітним полем</translation>
    </message>
    <message>
        <source>       Regelung des Magnetfeldes  </source>
        <translation>       Керування магнітним полем  </translation>
    </message>
    <message>
        <source>magnetische Flußdichte (Tesla)</source>
        <translation>магнітна індукція (тесла)</translation>
    </message>
    <message>
        <source>magnetische Flussdichte in Tesla</source>
        <translation>магнітна індукція в теслах</translation>
    </message>
    <message>
        <source>Stärke des Magnetfeldes</source>
        <translation>Величина магнітного поля</translation>
    </message>
    <message>
        <source>      Präparate   </source>
        <translation>      Препарати   </translation>
    </message>
    <message>
        <source>reine Beta-Strahler</source>
        <translation>β-випромінювачі</translation>
    </message>
    <message>
        <source>Beta-Gamma-Strahler</source>
        <translation>β-γ-випромінювачі</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>Розділова лінія</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Серія</translation>
    </message>
    <message>
        <source>Unterlage</source>
        <translation>Підкладка</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>schließen</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Sitzung öffnen</source>
        <translation>Відкрити сеанс</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1);;Alle Dateien (*)</source>
        <translation>Сеанси (*.%1);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Messprotokoll drucken</source>
        <translation>Друк протоколу вимірювань</translation>
    </message>
    <message>
        <source>

Die Messreihe und die Einstellungen bleiben, wie sie waren.</source>
        <translation>

Серія вимірювань і налаштування залишаються без змін.</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ ersetzt die Messreihe, die jetzt %2 Messungen hat. Wer sie behalten will, speichert sie vorher.</source>
        <translation>Сеанс із «%1» замінить поточну серію вимірювань (кількість вимірювань у ній: %2). Щоб не втратити її, спершу збережіть її.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht speichern. %2</source>
        <translation>Не вдалося зберегти файл «%1». %2</translation>
    </message>
    <message>
        <source>Messreihe.%1</source>
        <comment>file name</comment>
        <translation>Серія.%1</translation>
    </message>
    <message>
        <source>Sitzung speichern</source>
        <translation>Зберегти сеанс</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1)</source>
        <translation>Сеанси (*.%1)</translation>
    </message>
    <message>
        <source>Messreihe als CSV speichern</source>
        <translation>Зберегти серію як CSV</translation>
    </message>
    <message>
        <source>Messreihe.csv</source>
        <comment>file name</comment>
        <translation>Серія.csv</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>Таблиці CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>Графіка SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>Зберегти графік</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Протокол вимірювань</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Друкувати</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>Не вдається звернутися до принтера.</translation>
    </message>
    <message>
        <source>Messprotokoll speichern</source>
        <translation>Зберегти протокол вимірювань</translation>
    </message>
    <message>
        <source>Messprotokoll.pdf</source>
        <comment>file name</comment>
        <translation>Протокол-вимірювань.pdf</translation>
    </message>
    <message>
        <source>Elektronenbahnen des unbekannten Präparats X bei B = %1 T</source>
        <translation>Траєкторії електронів невідомого препарату X за B = %1 T</translation>
    </message>
    <message>
        <source>Elektronenbahnen von %1 bis Emax = %2 MeV bei B = %3 T</source>
        <translation>Траєкторії електронів %1 з енергією до Emax = %2 MeV за B = %3 T</translation>
    </message>
    <message>
        <source>; das Zählrohr wird erreicht, von Elektronen mit %1 MeV.</source>
        <translation>; лічильника досягають електрони з енергією %1 MeV.</translation>
    </message>
    <message>
        <source>; das Zählrohr wird nicht erreicht (dafür bräuchten die Elektronen %1 MeV).</source>
        <translation>; лічильника електрони не досягають (для цього їм потрібна енергія %1 MeV).</translation>
    </message>
    <message>
        <source>B = %1 T, Ek = %2 MeV</source>
        <translation>B = %1 T, Ek = %2 MeV</translation>
    </message>
    <message>
        <source>Messung beendet: %1 Impulse in %2</source>
        <translation>Вимірювання завершено: кількість імпульсів %1 за %2</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ weicht von dem ab, was die Lehrkraft für diese Unterrichtsstunde festgelegt hat (Präparat, Magnetfeld, Messzeit oder Apparatur).</source>
        <translation>Сеанс із «%1» відрізняється від того, що вчитель встановив для цього уроку (препарат, магнітне поле, час вимірювання або установка).</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten …</source>
        <translation>Підготувати урок …</translation>
    </message>
</context>
<context>
    <name>UnknownSampleDialog</name>
    <message>
        <source>zufällig</source>
        <translation>випадковий</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat</source>
        <translation>Невідомий препарат</translation>
    </message>
    <message>
        <source>Welches Präparat sollen die Schülerinnen und Schüler bestimmen?
Es erscheint überall nur als „X“, bis Sie es aufdecken: Strg+Umschalt+U,
oder lange auf „Präparate“ drücken (mit der Maus: dort rechts klicken).</source>
        <translation>Який препарат мають визначити учні?
Усюди він показується лише як «X», доки ви його не розкриєте: Ctrl+Shift+U,
або довго натисніть на «Препарати» (мишею: клацніть там правою кнопкою).</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe kopieren</source>
        <translation>Копіювати посилання на це завдання</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe (kopiert):</source>
        <translation>Посилання на це завдання (скопійовано):</translation>
    </message>
</context>
<context>
    <name>lab</name>
    <message>
        <source>K in 1/(MeV·√s)</source>
        <translation>K, 1/(MeV·√s)</translation>
    </message>
    <message>
        <source>ΔK in 1/(MeV·√s)</source>
        <translation>ΔK, 1/(MeV·√s)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (weniger als zwei verwendbare Messpunkte im Bereich)</source>
        <translation>Emax: апроксимації немає (у діапазоні менше двох придатних точок)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (alle Messpunkte bei derselben Energie)</source>
        <translation>Emax: апроксимації немає (усі точки мають однакову енергію)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (die Gerade fällt nicht zur Achse ab)</source>
        <translation>Emax: апроксимації немає (пряма не спадає до осі)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (ungültige Werte)</source>
        <translation>Emax: апроксимації немає (недійсні значення)</translation>
    </message>
</context>
<context>
    <name>lesson::LessonPage</name>
    <message>
        <source>Präparat</source>
        <translation>Препарат</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Магнітне поле</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Час вимірювання</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Аналіз</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>Крива моделі</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>Спектр на сторінці «Інфо»</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>Автоматична серія вимірювань</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Серія</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten</source>
        <translation>Підготувати урок</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Präparat:</source>
        <translation>Препарат:</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>Нуклід:</translation>
    </message>
    <message>
        <source>Magnetfeld (Stellung):</source>
        <translation>Магнітне поле (положення):</translation>
    </message>
    <message>
        <source>Messzeit:</source>
        <translation>Час вимірювання:</translation>
    </message>
    <message>
        <source>Seite beim Start:</source>
        <translation>Сторінка на початку:</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Кольори:</translation>
    </message>
    <message>
        <source>Ton:</source>
        <translation>Звук:</translation>
    </message>
    <message>
        <source>Apparatur:</source>
        <translation>Установка:</translation>
    </message>
    <message>
        <source>Startwert der Klasse:</source>
        <translation>Початкове значення класу:</translation>
    </message>
    <message>
        <source>wie das Gerät eingestellt ist</source>
        <translation>як налаштовано пристрій</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (gewählt)</source>
        <translation>як невідомий препарат X (вибраний)</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (zufällig)</source>
        <translation>як невідомий препарат X (випадковий)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>keine (die Apparatur)</source>
        <translation>жодної (установка)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>класичні</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>проєктор (світлі)</translation>
    </message>
    <message>
        <source>Klicks des Zählrohrs</source>
        <translation>клацання лічильника</translation>
    </message>
    <message>
        <source>ideal</source>
        <translation>ідеальна</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>реальна шкільна установка</translation>
    </message>
    <message>
        <source>ohne: jedes Gerät zieht anders</source>
        <translation>немає: кожен пристрій розігрує по-своєму</translation>
    </message>
    <message>
        <source>Neuer Startwert</source>
        <translation>Нове початкове значення</translation>
    </message>
    <message>
        <source>Sperren (die Klasse kann es nicht ändern)</source>
        <translation>Заблокувати (клас не може змінити)</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Приховати</translation>
    </message>
    <message>
        <source>Adresse des Programms an der Schule:</source>
        <translation>Адреса програми в школі:</translation>
    </message>
    <message>
        <source>Adresse des Programms:</source>
        <translation>Адреса програми:</translation>
    </message>
    <message>
        <source>Link zur Stunde:</source>
        <translation>Посилання на урок:</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>QR-Code des Links</source>
        <translation>QR-код посилання</translation>
    </message>
    <message>
        <source>QR-Code speichern …</source>
        <translation>Зберегти QR-код …</translation>
    </message>
    <message>
        <source>Handzettel als PDF …</source>
        <translation>Роздатковий аркуш як PDF …</translation>
    </message>
    <message>
        <source>Handzettel drucken …</source>
        <translation>Друкувати роздатковий аркуш …</translation>
    </message>
    <message>
        <source>Sitzungsdatei …</source>
        <translation>Файл сеансу …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>QR-Code speichern</source>
        <translation>Зберегти QR-код</translation>
    </message>
    <message>
        <source>QR-Code.png</source>
        <comment>file name</comment>
        <translation>ν</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>Графіка SVG (*.svg)</translation>
    </message>
    <message>
        <source>Handzettel speichern</source>
        <translation>Зберегти роздатковий аркуш</translation>
    </message>
    <message>
        <source>Handzettel.pdf</source>
        <comment>file name</comment>
        <translation>Роздатковий-аркуш.pdf</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Handzettel</source>
        <translation>Роздатковий аркуш</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>Не вдається звернутися до принтера.</translation>
    </message>
    <message>
        <source>Sitzungsdatei speichern</source>
        <translation>Зберегти файл сеансу</translation>
    </message>
    <message>
        <source>Unterrichtsstunde.betaspek</source>
        <comment>file name</comment>
        <translation>Урок.betaspek</translation>
    </message>
    <message>
        <source>Sitzungen (*.betaspek)</source>
        <translation>Сеанси (*.betaspek)</translation>
    </message>
    <message>
        <source>Als eine Datei …</source>
        <translation>Як один файл …</translation>
    </message>
    <message>
        <source>Selbstkontrolle:</source>
        <translation>Самоперевірка:</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>1 Versuch</source>
        <translation>1 спроба</translation>
    </message>
    <message>
        <source>2 Versuche</source>
        <translation>2 спроби</translation>
    </message>
    <message>
        <source>beliebig viele, Lösung auf Wunsch</source>
        <translation>будь-яка кількість, розв’язок на запит</translation>
    </message>
    <message>
        <source>QR-Code groß zeigen</source>
        <translation>Показати QR-код великим</translation>
    </message>
    <message>
        <source>bekannt, wie gewählt</source>
        <translation>відомий, як вибрано</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): das Programm braucht eine grafische Oberfläche.</source>
        <translation>Екран не знайдено (змінну DISPLAY не задано): програмі потрібен графічний інтерфейс.</translation>
    </message>
    <message>
        <source>Kein Bildschirm erreichbar (DISPLAY=%1): das Programm braucht eine grafische Oberfläche.</source>
        <translation>Екран недоступний (DISPLAY=%1): програмі потрібен графічний інтерфейс.</translation>
    </message>
</context>
<context>
    <name>sessionio</name>
    <message>
        <source>de_DE</source>
        <comment>locale of the numbers in the messages</comment>
        <translation>uk_UA</translation>
    </message>
    <message>
        <source>„%1“</source>
        <comment>quotation marks</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>eine Liste</source>
        <translation>список</translation>
    </message>
    <message>
        <source>ein Objekt</source>
        <translation>об’єкт</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>нічого</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> або </translation>
    </message>
    <message>
        <source>Messung %1: </source>
        <translation>Вимірювання %1: </translation>
    </message>
    <message>
        <source>%1%2 (%3) %4; in der Datei steht %5.</source>
        <translation>%1%2 (%3) %4; у файлі записано %5.</translation>
    </message>
    <message>
        <source>%1%2 (%3) fehlt.</source>
        <translation>%1%2 (%3): значення відсутнє.</translation>
    </message>
    <message>
        <source>muss eine ganze Zahl von %1 bis %2 sein</source>
        <translation>має бути цілим числом від %1 до %2</translation>
    </message>
    <message>
        <source>muss true oder false sein</source>
        <translation>має бути true або false</translation>
    </message>
    <message>
        <source>muss eine Zahl von %1 bis %2 sein</source>
        <translation>має бути числом від %1 до %2</translation>
    </message>
    <message>
        <source>muss %1 sein</source>
        <translation>має бути %1</translation>
    </message>
    <message>
        <source>die Beschreibung der Apparatur</source>
        <translation>опис установки</translation>
    </message>
    <message>
        <source>muss ein JSON-Objekt sein</source>
        <translation>має бути об’єктом JSON</translation>
    </message>
    <message>
        <source>die Art der Apparatur</source>
        <translation>тип установки</translation>
    </message>
    <message>
        <source>die Dicke des Zählrohrfensters in mg/cm²</source>
        <translation>товщина вікна лічильника в mg/cm²</translation>
    </message>
    <message>
        <source>die relative Breite Δp/p des Impulsfensters</source>
        <translation>відносна ширина Δp/p вікна за імпульсом</translation>
    </message>
    <message>
        <source>die Totzeit des Zählrohrs in Sekunden</source>
        <translation>мертвий час лічильника в секундах</translation>
    </message>
    <message>
        <source>die Aktivität des Präparats in kBq</source>
        <translation>активність препарату в kBq</translation>
    </message>
    <message>
        <source>muss eines der Präparate des Programms sein (%1)</source>
        <translation>має бути одним із препаратів програми (%1)</translation>
    </message>
    <message>
        <source>passt nicht zu Präparat und Stellung; das Programm berechnet %1 %2</source>
        <translation>не відповідає препарату й положенню; програма обчислює %1 %2</translation>
    </message>
    <message>
        <source>Messung %1 ist kein JSON-Objekt, sondern %2.</source>
        <translation>Вимірювання %1 — не об’єкт JSON, а %2.</translation>
    </message>
    <message>
        <source>das Präparat</source>
        <translation>препарат</translation>
    </message>
    <message>
        <source>die Stellung des Magnetfeldes</source>
        <translation>положення регулятора магнітного поля</translation>
    </message>
    <message>
        <source>die Messzeit t in Sekunden</source>
        <translation>час вимірювання t у секундах</translation>
    </message>
    <message>
        <source>muss eine Zahl über 0 und höchstens %1 sein</source>
        <translation>має бути числом, більшим за 0 і не більшим за %1</translation>
    </message>
    <message>
        <source>die Zahl der Impulse N</source>
        <translation>кількість імпульсів N</translation>
    </message>
    <message>
        <source>die Kennzeichnung als Nullratenmessung</source>
        <translation>позначка вимірювання фону</translation>
    </message>
    <message>
        <source>der Zähler</source>
        <translation>лічильник</translation>
    </message>
    <message>
        <source>die Flussdichte B in Tesla</source>
        <translation>індукція B у теслах</translation>
    </message>
    <message>
        <source>die Energie Ek in MeV</source>
        <translation>енергія Ek у MeV</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: die Angabe %1 fehlt.</source>
        <translation>Це не файл сеансу цієї програми: немає запису %1.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: als %1 steht %2 darin statt %3.</source>
        <translation>Це не файл сеансу цієї програми: у записі %1 стоїть %2 замість %3.</translation>
    </message>
    <message>
        <source>die Versionsnummer des Dateiformats</source>
        <translation>номер версії формату файлу</translation>
    </message>
    <message>
        <source>das gewählte Präparat</source>
        <translation>вибраний препарат</translation>
    </message>
    <message>
        <source>die gewählte Messzeit in Sekunden</source>
        <translation>вибраний час вимірювання в секундах</translation>
    </message>
    <message>
        <source>die Liste der Einstellungen</source>
        <translation>список налаштувань</translation>
    </message>
    <message>
        <source>die Nullrate in 1/s</source>
        <translation>швидкість лічби фону в 1/s</translation>
    </message>
    <message>
        <source>muss eine Zahl von 0 bis %1 sein</source>
        <translation>має бути числом від 0 до %1</translation>
    </message>
    <message>
        <source>der Schalter für die Nullrate</source>
        <translation>перемикач фону</translation>
    </message>
    <message>
        <source>der Schalter für die unbekannte Probe X</source>
        <translation>перемикач невідомого препарату X</translation>
    </message>
    <message>
        <source>die Messreihe</source>
        <translation>серія вимірювань</translation>
    </message>
    <message>
        <source>muss eine Liste von Messungen sein</source>
        <translation>має бути списком вимірювань</translation>
    </message>
    <message>
        <source>Die Messreihe hat %1 Messungen; das Programm öffnet höchstens %2.</source>
        <translation>Кількість вимірювань у серії: %1; програма відкриває не більше ніж %2.</translation>
    </message>
    <message>
        <source>Sie ist als UTF-16-Text gespeichert; das Programm liest nur UTF-8. Im Texteditor beim Speichern die Codierung UTF-8 wählen.</source>
        <translation>Його збережено як текст UTF-16, а програма читає лише UTF-8. Під час збереження в текстовому редакторі виберіть кодування UTF-8.</translation>
    </message>
    <message>
        <source>Sie ist keine Textdatei, wie sie das Programm speichert: in Zeile %1 stehen Zeichen, die kein Text sind.</source>
        <translation>Це не текстовий файл, який зберігає програма: у рядку %1 є символи, що не є текстом.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihre Klammern sind viel zu tief ineinander verschachtelt.</source>
        <translation>Це не файл сеансу цієї програми: дужки в ньому вкладені одна в одну надто глибоко.</translation>
    </message>
    <message>
        <source>Sie enthält zu viele Einträge.</source>
        <translation>У ньому забагато записів.</translation>
    </message>
    <message>
        <source>In Zeile %1 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in Ziffern mit Dezimalpunkt (etwa 0.52) und in vernünftiger Größe, Texte in Anführungszeichen.</source>
        <translation>У рядку %1 є значення, яке програма не може прочитати. Числа записують цифрами з десятковою крапкою (наприклад, 0.52) і розумної величини, тексти — в лапках.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr Inhalt ist kein JSON-Text.</source>
        <translation>Це не файл сеансу цієї програми: його вміст не є текстом JSON.</translation>
    </message>
    <message>
        <source>Sie endet mitten im Text (Zeile %1): vermutlich wurde sie nicht vollständig gespeichert oder kopiert.</source>
        <translation>Він обривається посеред тексту (рядок %1): імовірно, його збережено або скопійовано не повністю.</translation>
    </message>
    <message>
        <source>In Zeile %1 ist ihr Text kein gültiges JSON. Zahlen stehen dort in Ziffern mit Dezimalpunkt (etwa 0.52), Texte in Anführungszeichen, Einträge durch Kommas getrennt.</source>
        <translation>У рядку %1 його текст не є коректним JSON. Числа там записують цифрами з десятковою крапкою (наприклад, 0.52), тексти — в лапках, а записи розділяють комами.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen. %2</source>
        <translation>Не вдається відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1; eine Sitzungsdatei dieses Programms ist viel kleiner.</source>
        <translation>Він більший за %1; файл сеансу цієї програми значно менший.</translation>
    </message>
    <message>
        <source>Sie ist leer.</source>
        <translation>Він порожній.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr JSON-Text ist kein Objekt mit geschweiften Klammern.</source>
        <translation>Це не файл сеансу цієї програми: його текст JSON не є об’єктом у фігурних дужках.</translation>
    </message>
    <message>
        <source>Es gibt sie nicht (mehr).</source>
        <translation>Такого файлу немає (або вже немає).</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>Це папка, а не файл.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht lesen; vielleicht fehlt die Berechtigung dazu.</source>
        <translation>Його не вдається прочитати; можливо, бракує дозволу на читання.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht vollständig lesen.</source>
        <translation>Його не вдається прочитати повністю.</translation>
    </message>
    <message>
        <source>Sie lässt sich dort nicht anlegen; vielleicht fehlt die Berechtigung für den Ordner.</source>
        <translation>Його не вдається там створити; можливо, бракує дозволу для цієї папки.</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht vollständig schreiben; vielleicht ist der Datenträger voll.</source>
        <translation>Його не вдалося записати повністю; можливо, диск заповнено.</translation>
    </message>
    <message>
        <source>die Einstellung der automatischen Messreihe</source>
        <translation>налаштування автоматичної серії</translation>
    </message>
    <message>
        <source>die erste Stellung der automatischen Messreihe</source>
        <translation>перше положення автоматичної серії</translation>
    </message>
    <message>
        <source>die letzte Stellung der automatischen Messreihe</source>
        <translation>останнє положення автоматичної серії</translation>
    </message>
    <message>
        <source>die Schrittweite der automatischen Messreihe</source>
        <translation>крок автоматичної серії</translation>
    </message>
    <message>
        <source>die Messzeit je Punkt der automatischen Messreihe in Sekunden</source>
        <translation>час вимірювання на точку автоматичної серії в секундах</translation>
    </message>
    <message>
        <source>der Schalter für den Zeitraffer</source>
        <translation>перемикач швидкого режиму</translation>
    </message>
    <message>
        <source>der Anpassungsbereich der Auswertung</source>
        <translation>діапазон апроксимації в обробці</translation>
    </message>
    <message>
        <source>die untere Grenze des Anpassungsbereichs in MeV</source>
        <translation>нижня межа діапазону апроксимації в MeV</translation>
    </message>
    <message>
        <source>die obere Grenze des Anpassungsbereichs in MeV</source>
        <translation>верхня межа діапазону апроксимації в MeV</translation>
    </message>
    <message>
        <source>darf nicht unter der unteren Grenze (%1) liegen</source>
        <translation>не може бути меншою за нижню межу (%1)</translation>
    </message>
    <message>
        <source>die Dauer einer Nullratenmessung in Sekunden</source>
        <translation>тривалість вимірювання фону в секундах</translation>
    </message>
    <message>
        <source>muss eine Liste von Namen sein</source>
        <translation>має бути списком назв</translation>
    </message>
    <message>
        <source>die Einstellung der Unterrichtsstunde</source>
        <translation>налаштування уроку</translation>
    </message>
    <message>
        <source>der Startwert der Klasse</source>
        <translation>початкове значення класу</translation>
    </message>
    <message>
        <source>muss aus 1 bis %1 Buchstaben, Ziffern und Bindestrichen bestehen</source>
        <translation>має складатися з 1–%1 літер, цифр і дефісів</translation>
    </message>
    <message>
        <source>die Liste der gesperrten Bedienelemente</source>
        <translation>список заблокованих елементів керування</translation>
    </message>
    <message>
        <source>die Liste der ausgeblendeten Teile</source>
        <translation>список прихованих частин</translation>
    </message>
</context>
</TS>

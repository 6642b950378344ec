<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
<context>
    <name>AnalysisPage</name>
    <message>
        <source>f</source>
        <comment>degrees of freedom</comment>
        <translation>ν</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <translation>График Кюри</translation>
    </message>
    <message>
        <source>K über der Energie Ek in MeV; Messpunkte mit Fehlerbalken: %1</source>
        <translation>K в зависимости от энергии Ek в MeV; точки измерений с планками погрешностей: %1</translation>
    </message>
    <message>
        <source>; die angepasste Gerade von %1 MeV bis %2 MeV schneidet die Energieachse bei %3.</source>
        <translation>; аппроксимирующая прямая на участке от %1 MeV до %2 MeV пересекает ось энергий в точке %3.</translation>
    </message>
    <message>
        <source>; keine angepasste Gerade.</source>
        <translation>; аппроксимирующей прямой нет.</translation>
    </message>
    <message>
        <source>Pfeil links und rechts verschieben die untere Grenze des gelb hinterlegten Anpassungsbereichs, mit der Umschalttaste die obere Grenze; mit der Maus lassen sich die Grenzen ziehen.</source>
        <translation>Клавиши ← и → сдвигают нижнюю границу выделенного жёлтым диапазона аппроксимации, с клавишей Shift — верхнюю; границы можно также перетаскивать мышью.</translation>
    </message>
    <message>
        <source>Kurie-Diagramm: %1</source>
        <translation>График Кюри: %1</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Препарат X</translation>
    </message>
    <message>
        <source>Für eine Gerade braucht es mindestens zwei Messpunkte mit Zählimpulsen im Anpassungsbereich.</source>
        <translation>Для прямой нужны как минимум две точки измерений с ненулевым числом импульсов в диапазоне аппроксимации.</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation>, MeV</translation>
    </message>
    <message>
        <source>Im Kurie-Diagramm steht über der Energie E nicht die Zählrate N, sondern K = √(N / (p · (E + E₀) · F(E))); dabei ist p = √(E² + 2 · E · E₀) der Impuls in MeV, E₀ = 0,511 MeV die Ruheenergie des Elektrons und F(E) der Fermi-Faktor. Weil das Spektrum N(E) = k · F(E) · (E + E₀) · p · (Emax − E)² ist, bleibt nach dem Teilen und Wurzelziehen K = √k · (Emax − E): eine fallende Gerade. Sie schneidet die Energieachse genau bei der Maximalenergie Emax, die man so auch aus Messpunkten deutlich unterhalb des Endes bestimmen kann.</source>
        <translation>На графике Кюри по оси ординат откладывается не скорость счёта N, а K = √(N / (p · (E + E₀) · F(E))); здесь p = √(E² + 2 · E · E₀) — импульс в MeV, E₀ = 0,511 MeV — энергия покоя электрона, F(E) — функция Ферми. Поскольку спектр имеет вид N(E) = k · F(E) · (E + E₀) · p · (Emax − E)², после деления и извлечения корня остаётся K = √k · (Emax − E): убывающая прямая. Она пересекает ось энергий точно при максимальной энергии Emax, которую поэтому можно найти и по точкам, лежащим заметно ниже конца спектра.</translation>
    </message>
    <message>
        <source>Das Zählrohr zeigt auch ohne Elektronen im Mittel %1 Impulse pro Sekunde an; nahe Emax, wo die wahre Zählrate gegen null geht, überwiegt dieser Sockel, und die Punkte biegen von der Geraden nach oben in einen flachen Ausläufer ab, statt die Achse zu schneiden. Umgekehrt kann der Zähler nie mehr als %2 Impulse pro Sekunde anzeigen: Wo das Spektrum höher wäre, bleiben die Punkte unter der Geraden. Darum wird der Sockel vor dem Wurzelziehen abgezogen, und die Anpassung lässt den Ausläufer und übersteuerte Punkte (ab %3 Impulsen pro Sekunde) aus.</source>
        <translation>Даже без электронов счётное устройство показывает в среднем %1 1/s; вблизи Emax, где истинная скорость счёта стремится к нулю, преобладает этот постоянный уровень, и точки отклоняются от прямой вверх, в пологий «хвост», вместо того чтобы пересечь ось. С другой стороны, счётное устройство никогда не показывает больше %2 1/s: там, где спектр был бы выше, точки остаются ниже прямой. Поэтому постоянный уровень вычитается до извлечения корня, а при аппроксимации «хвост» и точки в насыщении (от %3 1/s и выше) не учитываются.</translation>
    </message>
    <message>
        <source>Messpunkte mit N = 0 gehen nicht in die Anpassung ein: Aus null Impulsen folgt weder ein Wert für K noch ein Fehlerbalken. Sie erscheinen als Pfeil nach unten bis zur oberen Grenze, mit der null Impulse noch verträglich sind (90 %).</source>
        <translation>Точки с N = 0 не входят в аппроксимацию: из нуля импульсов нельзя получить ни значение K, ни погрешность. Они изображаются стрелкой вниз от верхней границы, которая ещё совместима с нулём импульсов (90 %).</translation>
    </message>
    <message>
        <source>Der Zähler zeigt die Hälfte der Impulse an, die er ausgelöst hat; seine Anzeige N streut deshalb nur um etwa √(N/2) und bei hohen Zählraten noch weniger, nicht um √N. Die Fehlerbalken und die Gewichte der Anpassung folgen dieser Streuung.</source>
        <translation>Счётное устройство показывает половину поступивших на него импульсов; поэтому разброс его показания N составляет лишь около √(N/2), а при больших скоростях счёта ещё меньше, а не √N. Планки погрешностей и веса точек при аппроксимации учитывают этот разброс.</translation>
    </message>
    <message>
        <source>Weniger als zwei verwendbare Messpunkte im Bereich.</source>
        <translation>В диапазоне меньше двух пригодных точек измерений.</translation>
    </message>
    <message>
        <source>Alle Messpunkte bei derselben Energie.</source>
        <translation>Все точки измерений при одной и той же энергии.</translation>
    </message>
    <message>
        <source>Die Gerade fällt nicht zur Achse ab.</source>
        <translation>Прямая не убывает к оси.</translation>
    </message>
    <message>
        <source>Ungültige Werte.</source>
        <translation>Недопустимые значения.</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Auswertung: Kurie-Diagramm</source>
        <translation>Обработка: график Кюри</translation>
    </message>
    <message>
        <source>Kurie-Variable: eine Gerade, die bei Emax die Energieachse schneidet</source>
        <translation>Переменная Кюри: прямая, пересекающая ось энергий при Emax</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Результат аппроксимации</translation>
    </message>
    <message>
        <source>Untere Grenze zu kleineren Energien</source>
        <translation>Нижняя граница к меньшим энергиям</translation>
    </message>
    <message>
        <source>Untere Grenze zu größeren Energien</source>
        <translation>Нижняя граница к большим энергиям</translation>
    </message>
    <message>
        <source>Obere Grenze zu kleineren Energien</source>
        <translation>Верхняя граница к меньшим энергиям</translation>
    </message>
    <message>
        <source>Obere Grenze zu größeren Energien</source>
        <translation>Верхняя граница к большим энергиям</translation>
    </message>
    <message>
        <source>untere Grenze</source>
        <translation>нижняя граница</translation>
    </message>
    <message>
        <source>obere Grenze</source>
        <translation>верхняя граница</translation>
    </message>
    <message>
        <source>Standardbereich</source>
        <translation>Исходный диапазон</translation>
    </message>
    <message>
        <source>Den Anpassungsbereich wieder automatisch wählen</source>
        <translation>Снова выбрать диапазон аппроксимации автоматически</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung</source>
        <translation>Emax: нет аппроксимации</translation>
    </message>
    <message>
        <source>Präparat X: Bestimmen Sie es mit der Tabelle unter „Daten“.</source>
        <translation>Препарат X: определите его по таблице «Данные».</translation>
    </message>
    <message>
        <source>Tabellenwert für %1: Emax = %2 MeV (grüne Marke)</source>
        <translation>По таблице: %1, Emax = %2 MeV (зелёная метка)</translation>
    </message>
    <message>
        <source>Anpassungsbereich: noch keine verwendbaren Messpunkte</source>
        <translation>Диапазон аппроксимации: пока нет пригодных точек</translation>
    </message>
    <message>
        <source>Anpassungsbereich: %1 MeV bis %2 MeV</source>
        <translation>Диапазон аппроксимации: от %1 MeV до %2 MeV</translation>
    </message>
    <message>
        <source>Selbstkontrolle: Ihr Ergebnis prüfen</source>
        <translation>Самопроверка: проверьте свой результат</translation>
    </message>
    <message>
        <source>Emax in MeV</source>
        <translation>Emax, MeV</translation>
    </message>
    <message>
        <source>Aus Ihrer Anpassung übernommen; Sie können ihn ändern.</source>
        <translation>Взято из вашей аппроксимации; вы можете его изменить.</translation>
    </message>
    <message>
        <source>Unsicherheit von Emax in MeV</source>
        <translation>Погрешность Emax, MeV</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Показать ответ</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>Нуклид:</translation>
    </message>
    <message>
        <source>– bitte wählen –</source>
        <translation>– выберите –</translation>
    </message>
    <message>
        <source>Nuklid, das Sie bestimmt haben</source>
        <translation>Нуклид, который вы определили</translation>
    </message>
    <message>
        <source>Wählen Sie das Nuklid, das zu Ihrer Messung passt.</source>
        <translation>Выберите нуклид, который соответствует вашему измерению.</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Emax und das Nuklid prüfen lassen</source>
        <translation>Проверить Emax и нуклид</translation>
    </message>
    <message>
        <source>Rückmeldung der Selbstkontrolle</source>
        <translation>Отзыв самопроверки</translation>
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
        <translation>идеальная установка: регистрируется каждый электрон заданной энергии</translation>
    </message>
    <message>
        <source>reale Apparatur: wie ein Schulgerät mit Zählrohr</source>
        <translation>реальная установка: как школьный прибор со счётчиком Гейгера</translation>
    </message>
    <message>
        <source>Standard: %1</source>
        <translation>по умолчанию: %1</translation>
    </message>
    <message>
        <source>Zählrohrfenster (Glimmer) in mg/cm²</source>
        <translation>Окно счётчика (слюда), mg/cm²</translation>
    </message>
    <message>
        <source>Impulsfenster Δp/p in %</source>
        <translation>Окно по импульсу Δp/p, %</translation>
    </message>
    <message>
        <source>Totzeit des Zählrohrs in µs</source>
        <translation>Мёртвое время счётчика, µs</translation>
    </message>
    <message>
        <source>Aktivität des Präparats in kBq</source>
        <translation>Активность препарата, kBq</translation>
    </message>
    <message>
        <source>Standardwerte</source>
        <translation>По умолчанию</translation>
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
        <translation>Квадратная область магнитного поля, направленного за плоскость рисунка. Слева внизу красный препарат, справа вверху счётчик. Штриховая четверть окружности радиусом r = 3 cm ведёт от препарата к счётчику.</translation>
    </message>
    <message>
        <source>(homogenes Magnetfeld)</source>
        <translation>(однородное магнитное поле)</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Препарат</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>Счётчик</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Simulation eines Magnetfeld-Betaspektrometers für den Physikunterricht: die Bahnen der Elektronen, ein Zählrohr, Messreihen und ihre Auswertung.</source>
        <translation>Моделирование магнитного бета-спектрометра для уроков физики: траектории электронов, счётчик Гейгера, серии измерений и их обработка.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>язык</translation>
    </message>
    <message>
        <source>Mit diesem Präparat beginnen, z. B. P-32 oder Kr-85.</source>
        <translation>Начать с этого препарата, например P-32 или Kr-85.</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>препарат</translation>
    </message>
    <message>
        <source>Mit dieser Stellung des Reglers beginnen (%1 bis %2).</source>
        <translation>Начать с этого положения регулятора (от %1 до %2).</translation>
    </message>
    <message>
        <source>Stellung</source>
        <translation>положение</translation>
    </message>
    <message>
        <source>Messzeit in Sekunden: %1 oder %2.</source>
        <translation>Время измерения в секундах: %1 или %2.</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>Farben: classic (dunkel, wie gewohnt) oder projector (hell, für den Beamer). Ohne die Angabe gilt die zuletzt gewählte.</source>
        <translation>Цвета: classic (тёмные, как обычно) или projector (светлые, для проектора). Если не указано, действуют цвета, выбранные в последний раз.</translation>
    </message>
    <message>
        <source>Ein Klick für jeden gezählten Impuls: on oder off (aus, wenn nicht angegeben).</source>
        <translation>Щелчок на каждый зарегистрированный импульс: on или off (если не указано — off).</translation>
    </message>
    <message>
        <source>Apparatur: ideal (wie gewohnt) oder real (Impulsfenster, Zählrohrfenster, Totzeit, Nullrate einer Schulapparatur).</source>
        <translation>Установка: ideal (как обычно) или real (окно по импульсу, окно счётчика, мёртвое время и фон школьной установки).</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung (.betaspek) öffnen.</source>
        <translation>Открыть сохранённый сеанс (.betaspek).</translation>
    </message>
    <message>
        <source>[Datei]</source>
        <translation>[файл]</translation>
    </message>
    <message>
        <source>%1: %2 Mehr mit --help.</source>
        <translation>%1: %2 Подробнее: --help.</translation>
    </message>
    <message>
        <source>Nur eine Sitzungsdatei lässt sich öffnen, nicht %1.</source>
        <translation>Можно открыть только один файл сеанса, а не %1.</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: %1 (sonst die des Systems).</source>
        <translation>Язык интерфейса: %1 (иначе язык системы).</translation>
    </message>
    <message>
        <source>Startwert der Zufallszahlen für eine Klasse (1 bis %1 Buchstaben, Ziffern und Bindestriche): Mit demselben Startwert und denselben Schritten zählen alle Programme dieselben Impulse.</source>
        <translation>Начальное значение случайных чисел для класса (от 1 до %1 букв, цифр и дефисов): с тем же начальным значением и теми же шагами все программы насчитают те же импульсы.</translation>
    </message>
    <message>
        <source>Startwert</source>
        <translation>начальное значение</translation>
    </message>
    <message>
        <source>Diese Bedienelemente sperren, durch Kommas getrennt: %1.</source>
        <translation>Заблокировать эти элементы управления, через запятую: %1.</translation>
    </message>
    <message>
        <source>Liste</source>
        <translation>список</translation>
    </message>
    <message>
        <source>Diese Teile verbergen, durch Kommas getrennt: %1.</source>
        <translation>Скрыть эти части, через запятую: %1.</translation>
    </message>
    <message>
        <source>Selbstkontrolle bei einer unbekannten Probe: off (keine), 1 oder 2 Versuche (ohne die Angabe 2) oder any (beliebig viele, die Lösung nur auf Wunsch).</source>
        <translation>Самопроверка с неизвестным препаратом: off (нет), 1 или 2 попытки (если не указано, 2) или any (сколько угодно, ответ только по запросу).</translation>
    </message>
</context>
<context>
    <name>CounterClicks</name>
    <message>
        <source>Kein Tonausgabegerät gefunden: Die Klicks des Zählrohrs sind nicht zu hören. Alles andere arbeitet wie sonst.</source>
        <translation>Устройство вывода звука не найдено: щелчков счётчика не будет слышно. Всё остальное работает как обычно.</translation>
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
        <translation>Время измерения, s</translation>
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
        <translation>реальная: окно счётчика %1 mg/cm², Δp/p %2 %, мёртвое время %3 µs, активность %4 kBq</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Число измерений</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Препарат X</translation>
    </message>
    <message>
        <source>: Messreihe</source>
        <translation>: серия измерений</translation>
    </message>
    <message>
        <source>Gespeichert</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Протокол измерений</translation>
    </message>
    <message>
        <source>d. MMMM yyyy, HH:mm &apos;Uhr&apos;</source>
        <comment>date and time of the record</comment>
        <translation>d MMMM yyyy &apos;г.&apos;, HH:mm</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>Препарат: %1</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>Время измерения: %1 s</translation>
    </message>
    <message>
        <source>Nullrate: %1 1/s</source>
        <translation>Фон: %1 1/s</translation>
    </message>
    <message>
        <source>Messungen: %1</source>
        <translation>Число измерений: %1</translation>
    </message>
    <message>
        <source>Tabellenwert %1 MeV</source>
        <translation>табличное значение %1 MeV</translation>
    </message>
    <message>
        <source>Anpassung von %1 bis %2 MeV</source>
        <translation>Аппроксимация от %1 до %2 MeV</translation>
    </message>
    <message>
        <source>Noch keine Messungen.</source>
        <translation>Измерений пока нет.</translation>
    </message>
    <message>
        <source>… und %1 weitere Messungen (vollständig in der CSV-Datei)</source>
        <translation>… и ещё измерений: %1 (все они — в файле CSV)</translation>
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
        <translation>%1, массовое число %2, порядковый номер %3</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Einige Daten der verwendeten Betastrahler:</source>
        <translation>Некоторые данные использованных бета-излучателей:</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Препарат</translation>
    </message>
    <message>
        <source>Halbwertszeit</source>
        <translation>Период полураспада</translation>
    </message>
    <message>
        <source>Kernmasse des Präparats</source>
        <translation>Масса ядра нуклида</translation>
    </message>
    <message>
        <source>Kernmasse des Tochteratoms</source>
        <translation>Масса дочернего ядра</translation>
    </message>
    <message>
        <source>Masse des Elektrons: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0,000548579909 u</source>
        <translation>Масса электрона: &lt;i&gt;m&lt;/i&gt;&lt;sub&gt;e&lt;/sub&gt; = 0,000548579909 u</translation>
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
        <translation>Магнитное поле</translation>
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
        <translation>Открыть или сохранить сеанс, сохранить серию измерений как таблицу CSV или график, печать</translation>
    </message>
    <message>
        <source>Öffnen…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Eine gespeicherte Sitzung öffnen: Präparat, Einstellungen und Messreihe</source>
        <translation>Открыть сохранённый сеанс: препарат, настройки и серию измерений</translation>
    </message>
    <message>
        <source>Speichern…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Präparat, Einstellungen und Messreihe als Sitzungsdatei speichern</source>
        <translation>Сохранить препарат, настройки и серию измерений в файл сеанса</translation>
    </message>
    <message>
        <source>Speichern als CSV…</source>
        <translation>Сохранить как CSV…</translation>
    </message>
    <message>
        <source>Die Messreihe als Tabelle für eine Tabellenkalkulation speichern</source>
        <translation>Сохранить серию измерений в виде таблицы для программы электронных таблиц</translation>
    </message>
    <message>
        <source>Diagramm speichern…</source>
        <translation>Сохранить график…</translation>
    </message>
    <message>
        <source>Das Diagramm dieser Seite als Bild (PNG, SVG) oder PDF speichern</source>
        <translation>Сохранить график этой страницы как изображение (PNG, SVG) или PDF</translation>
    </message>
    <message>
        <source>Drucken…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Ein Messprotokoll auf einer Seite drucken</source>
        <translation>Напечатать протокол измерений на одной странице</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Simulation für Schulen</source>
        <translation>Модель для школы</translation>
    </message>
    <message>
        <source>Tab, Umschalt+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>zum nächsten, zum vorigen Bedienelement</source>
        <translation>к следующему, к предыдущему элементу управления</translation>
    </message>
    <message>
        <source>Leertaste</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>drückt den Knopf, der den Fokus hat</source>
        <translation>нажимает кнопку, на которой стоит фокус</translation>
    </message>
    <message>
        <source>Pfeiltasten</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>wählen Präparat und Messzeit; Regler in kleinen Schritten</source>
        <translation>выбор препарата и времени; регулятор — малыми шагами</translation>
    </message>
    <message>
        <source>Bild↑, Bild↓, Pos1, Ende</source>
        <translation>Page Up, Page Down, Home, End</translation>
    </message>
    <message>
        <source>Regler in großen Schritten, an den Anfang, an das Ende</source>
        <translation>регулятор — большими шагами, в начало, в конец</translation>
    </message>
    <message>
        <source>←, → im Kurie-Diagramm</source>
        <translation>←, → на графике Кюри</translation>
    </message>
    <message>
        <source>untere Grenze des Bereichs, mit Umschalt die obere</source>
        <translation>нижняя граница диапазона, с Shift — верхняя</translation>
    </message>
    <message>
        <source>Vollbild ein und aus</source>
        <translation>включить и выключить полноэкранный режим</translation>
    </message>
    <message>
        <source>Strg+Plus, Strg+Minus, Strg+0</source>
        <translation>Ctrl+плюс, Ctrl+минус, Ctrl+0</translation>
    </message>
    <message>
        <source>größer, kleiner, Originalgröße (1:1)</source>
        <translation>крупнее, мельче, исходный размер (1:1)</translation>
    </message>
    <message>
        <source>Tastatur</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Das Energiespektrum eines Betastrahlers</source>
        <translation>Энергетический спектр бета-излучателя</translation>
    </message>
    <message>
        <source>Das Programm simuliert ein magnetisches Spektrometer, mit dem das Energiespektrum eines Betastrahlers aufgenommen wird. Die Elektronen aus dem Präparat durchlaufen in einem homogenen Magnetfeld einen Viertelkreis mit dem Radius &lt;i&gt;r&lt;/i&gt; = 3 cm und gelangen so in das Zählrohr. Nur Elektronen mit passender Energie treffen das Zählrohr: Mit der Flussdichte &lt;i&gt;B&lt;/i&gt; wählt man also die Energie der gezählten Elektronen. Ihre kinetische Energie ist</source>
        <translation>Программа моделирует магнитный спектрометр, с помощью которого снимают энергетический спектр бета-излучателя. Электроны, вылетающие из препарата, движутся в однородном магнитном поле по четверти окружности радиусом &lt;i&gt;r&lt;/i&gt; = 3 cm и так попадают в счётчик Гейгера. В счётчик попадают только электроны с подходящей энергией: магнитной индукцией &lt;i&gt;B&lt;/i&gt; выбирают энергию регистрируемых электронов. Их кинетическая энергия равна</translation>
    </message>
    <message>
        <source>Kinetische Energie der Elektronen, die das Zählrohr erreichen</source>
        <translation>Кинетическая энергия электронов, попадающих в счётчик</translation>
    </message>
    <message>
        <source>Für die Zählrate &lt;i&gt;N&lt;/i&gt; bei dieser Energie gilt</source>
        <translation>Скорость счёта &lt;i&gt;N&lt;/i&gt; при этой энергии равна</translation>
    </message>
    <message>
        <source>Zählrate in Abhängigkeit von der kinetischen Energie</source>
        <translation>Скорость счёта в зависимости от кинетической энергии</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>где</translation>
    </message>
    <message>
        <source>Fermi-Faktor F und seine Hilfsgröße x</source>
        <translation>Функция Ферми F и её вспомогательная величина x</translation>
    </message>
    <message>
        <source>Geschwindigkeit der Elektronen in Einheiten der Lichtgeschwindigkeit</source>
        <translation>Скорость электронов в единицах скорости света</translation>
    </message>
    <message>
        <source>Dabei ist &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0,511 MeV die Ruheenergie des Elektrons, &lt;i&gt;e&lt;/i&gt; die Elementarladung, &lt;i&gt;r&lt;/i&gt; = 3 cm der Bahnradius, &lt;i&gt;c&lt;/i&gt; die Lichtgeschwindigkeit und &lt;i&gt;B&lt;/i&gt; die magnetische Flussdichte. &lt;i&gt;Z&lt;/i&gt;′ ist die Kernladungszahl des Tochterkerns, &lt;i&gt;k&lt;/i&gt; berücksichtigt die Aktivität des Präparats, und &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; ist die Maximalenergie der Betastrahlung.</source>
        <translation>Здесь &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;0&lt;/sub&gt; = 0,511 MeV — энергия покоя электрона, &lt;i&gt;e&lt;/i&gt; — элементарный заряд, &lt;i&gt;r&lt;/i&gt; = 3 cm — радиус траектории, &lt;i&gt;c&lt;/i&gt; — скорость света, &lt;i&gt;B&lt;/i&gt; — магнитная индукция. &lt;i&gt;Z&lt;/i&gt;′ — зарядовое число дочернего ядра, &lt;i&gt;k&lt;/i&gt; учитывает активность препарата, &lt;i&gt;E&lt;/i&gt;&lt;sub&gt;max&lt;/sub&gt; — максимальная энергия бета-излучения.</translation>
    </message>
    <message>
        <source>Die berechneten Zählraten werden zufällig gestreut, wie bei einer echten Messung. Eine Nullrate (Untergrund) wird nicht berücksichtigt.</source>
        <translation>Рассчитанные скорости счёта случайно разбросаны, как при настоящем измерении. Фон не учитывается.</translation>
    </message>
</context>
<context>
    <name>LabTools</name>
    <message>
        <source>Automatische Messreihe und Nullrate</source>
        <translation>Автоматическая серия измерений и фон</translation>
    </message>
    <message>
        <source>Automatische Messreihe:</source>
        <translation>Автоматически:</translation>
    </message>
    <message>
        <source>Stellung von</source>
        <translation>положение от</translation>
    </message>
    <message>
        <source>Messreihe ab Stellung</source>
        <translation>Серия от положения</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Messreihe bis Stellung</source>
        <translation>Серия до положения</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>шаг</translation>
    </message>
    <message>
        <source>Schrittweite der Stellung</source>
        <translation>Шаг положения регулятора</translation>
    </message>
    <message>
        <source>%1 s je Punkt</source>
        <translation>%1 s на точку</translation>
    </message>
    <message>
        <source>Messzeit je Punkt</source>
        <translation>Время измерения на точку</translation>
    </message>
    <message>
        <source>Echtzeit</source>
        <translation>Обычно</translation>
    </message>
    <message>
        <source>Zeitraffer</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Tempo der Messreihe</source>
        <translation>Темп серии измерений</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Automatische Messreihe starten</source>
        <translation>Запустить автоматическую серию измерений</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Nach dem laufenden Punkt aufhören</source>
        <translation>Остановить после текущей точки</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Sofort aufhören; der angefangene Punkt wird verworfen</source>
        <translation>Остановить сразу; начатая точка отбрасывается</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Nullrate einschalten</source>
        <translation>Включить фон</translation>
    </message>
    <message>
        <source>Nullrate in 1/s</source>
        <translation>Скорость счёта фона в 1/s</translation>
    </message>
    <message>
        <source>Nullrate messen</source>
        <translation>Измерить фон</translation>
    </message>
    <message>
        <source>Ohne Präparat messen: nur die Nullrate, als eigene Zeile</source>
        <translation>Измерение без препарата: только фон, отдельной строкой</translation>
    </message>
    <message>
        <source>für</source>
        <translation>за</translation>
    </message>
    <message>
        <source>Dauer der Nullratenmessung in s</source>
        <translation>Длительность измерения фона в s</translation>
    </message>
    <message>
        <source>Flussdichte B von %1 T bis %2 T</source>
        <translation>Магнитная индукция B от %1 T до %2 T</translation>
    </message>
    <message>
        <source>Punkt %1 von %2</source>
        <translation>Точка %1 из %2</translation>
    </message>
    <message>
        <source>%1 Punkte gemessen</source>
        <translation>Измерено точек: %1</translation>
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
        <translation>Магнитное поле</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>Кривая модели</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>Спектр на странице «Справка»</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>Автоматическая серия измерений</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Bestimmen Sie Emax der unbekannten Probe X und identifizieren Sie das Nuklid.</source>
        <translation>Определите Emax неизвестного препарата X и установите, какой это нуклид.</translation>
    </message>
    <message>
        <source>Messen Sie das Betaspektrum von %1 und bestimmen Sie daraus die Maximalenergie Emax.</source>
        <translation>Измерьте бета-спектр препарата %1 и определите по нему максимальную энергию Emax.</translation>
    </message>
    <message>
        <source>Präparat: %1</source>
        <translation>Препарат: %1</translation>
    </message>
    <message>
        <source>unbekannte Probe X</source>
        <translation>неизвестный препарат X</translation>
    </message>
    <message>
        <source>Magnetfeld: Stellung %1 von 3200</source>
        <translation>Магнитное поле: положение %1 из 3200</translation>
    </message>
    <message>
        <source>Messzeit: %1 s</source>
        <translation>Время измерения: %1 с</translation>
    </message>
    <message>
        <source>Seite beim Start: %1</source>
        <translation>Страница при запуске: %1</translation>
    </message>
    <message>
        <source>Sprache: %1</source>
        <translation>Язык: %1</translation>
    </message>
    <message>
        <source>Apparatur: %1</source>
        <translation>Установка: %1</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>реальная школьная установка</translation>
    </message>
    <message>
        <source>ideale Apparatur</source>
        <translation>идеальная установка</translation>
    </message>
    <message>
        <source>Farben: %1</source>
        <translation>Цвета: %1</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>проектор (светлые)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>классические</translation>
    </message>
    <message>
        <source>Ton: %1</source>
        <translation>Звук: %1</translation>
    </message>
    <message>
        <source>an</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>Startwert der Klasse: %1</source>
        <translation>Начальное значение класса: %1</translation>
    </message>
    <message>
        <source>Gesperrt: %1</source>
        <translation>Заблокировано: %1</translation>
    </message>
    <message>
        <source>Ausgeblendet: %1</source>
        <translation>Скрыто: %1</translation>
    </message>
    <message>
        <source>Betaspektrometer: Aufgabe für die Stunde</source>
        <translation>Бета-спектрометр: задание на урок</translation>
    </message>
</context>
<context>
    <name>LessonLocks</name>
    <message>
        <source>Für diese Unterrichtsstunde von der Lehrkraft festgelegt.</source>
        <translation>Задано учителем для этого урока.</translation>
    </message>
</context>
<context>
    <name>LessonSettings</name>
    <message>
        <source>Das Präparat „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Неизвестный препарат «%1»; допустимые значения: %2.</translation>
    </message>
    <message>
        <source>Die Stellung „%1“ gibt es nicht; möglich sind ganze Zahlen von %2 bis %3.</source>
        <translation>Недопустимое положение «%1»; допустимы целые числа от %2 до %3.</translation>
    </message>
    <message>
        <source>Die Messzeit „%1“ gibt es nicht; möglich sind %2 (Sekunden).</source>
        <translation>Недопустимое время измерения «%1»; допустимые значения: %2 (секунды).</translation>
    </message>
    <message>
        <source>Die Seite „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Неизвестная страница «%1»; допустимые значения: %2.</translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ ist ungültig.</source>
        <translation>Недопустимый код задания «%1».</translation>
    </message>
    <message>
        <source>Die Farben „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Неизвестные цвета «%1»; допустимые значения: %2.</translation>
    </message>
    <message>
        <source>Der Ton „%1“ geht nicht; möglich sind %2.</source>
        <translation>Недопустимое значение звука «%1»; допустимые значения: %2.</translation>
    </message>
    <message>
        <source>Die Apparatur „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Неизвестная установка «%1»; допустимые значения: %2.</translation>
    </message>
    <message>
        <source>Nicht verwendet (unbekannt oder ungültig): %1</source>
        <translation>Не использовано (неизвестно или недопустимо): %1</translation>
    </message>
    <message>
        <source>Die Sprache „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Языка «%1» нет; возможны: %2.</translation>
    </message>
    <message>
        <source>Den Startwert „%1“ gibt es nicht; möglich sind 1 bis %2 Buchstaben, Ziffern und Bindestriche.</source>
        <translation>Недопустимое начальное значение «%1»; допустимо от 1 до %2 букв, цифр и дефисов.</translation>
    </message>
    <message>
        <source>Die Sperre „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Неизвестная блокировка «%1»; допустимые значения: %2.</translation>
    </message>
    <message>
        <source>Den Teil „%1“ gibt es nicht; verbergen lassen sich %2.</source>
        <translation>Неизвестная часть «%1»; скрыть можно: %2.</translation>
    </message>
    <message>
        <source>Die Selbstkontrolle „%1“ gibt es nicht; möglich sind %2.</source>
        <translation>Недопустимое значение самопроверки «%1»; допустимые значения: %2.</translation>
    </message>
</context>
<context>
    <name>Nuclide</name>
    <message>
        <source>Tritium (H-3)</source>
        <translation>Тритий H-3</translation>
    </message>
    <message>
        <source>12 Jahre 120 Tage</source>
        <translation>12 лет 120 дней</translation>
    </message>
    <message>
        <source>Kohlenstoff (C-14)</source>
        <translation>Углерод C-14</translation>
    </message>
    <message>
        <source>5730 Jahre</source>
        <translation>5730 лет</translation>
    </message>
    <message>
        <source>Phosphor (P-32)</source>
        <translation>Фосфор P-32</translation>
    </message>
    <message>
        <source>14 Tage 6 Stunden</source>
        <translation>14 дней 6 часов</translation>
    </message>
    <message>
        <source>Krypton (Kr-85)</source>
        <translation>Криптон Kr-85</translation>
    </message>
    <message>
        <source>10 Jahre 264 Tage</source>
        <translation>10 лет 264 дня</translation>
    </message>
    <message>
        <source>Argon (Ar-42)</source>
        <translation>Аргон Ar-42</translation>
    </message>
    <message>
        <source>32 Jahre 328 Tage</source>
        <translation>32 года 328 дней</translation>
    </message>
    <message>
        <source>Argon (Ar-41)</source>
        <translation>Аргон Ar-41</translation>
    </message>
    <message>
        <source>1 Stunde 49,7 Min.</source>
        <translation>1 час 49,7 мин</translation>
    </message>
    <message>
        <source>Jod (I-131)</source>
        <translation>Йод I-131</translation>
    </message>
    <message>
        <source>8 Tage 36 Minuten</source>
        <translation>8 дней 36 минут</translation>
    </message>
    <message>
        <source>Cäsium (Cs-137)</source>
        <translation>Цезий Cs-137</translation>
    </message>
    <message>
        <source>30 Jahre 29 Tage</source>
        <translation>30 лет 29 дней</translation>
    </message>
    <message>
        <source>Yttrium (Y-90)</source>
        <translation>Иттрий Y-90</translation>
    </message>
    <message>
        <source>Blei (Pb-210)</source>
        <translation>Свинец-210</translation>
    </message>
    <message>
        <source>22 Jahre</source>
        <translation>22 года</translation>
    </message>
    <message>
        <source>2 Tage 16,1 Stunden</source>
        <translation>2 дня 16,1 часа</translation>
    </message>
</context>
<context>
    <name>SelfCheck</name>
    <message>
        <source>Geben Sie Emax und seine Unsicherheit als positive Zahlen in MeV ein; dieser Versuch zählt nicht.</source>
        <translation>Введите Emax и его погрешность как положительные числа в MeV; эта попытка не засчитывается.</translation>
    </message>
    <message>
        <source>Richtig: Emax passt, und das Nuklid stimmt.</source>
        <translation>Верно: Emax согласуется, и нуклид правильный.</translation>
    </message>
    <message>
        <source>Emax passt, aber prüfen Sie die Tabelle auf Daten noch einmal.</source>
        <translation>Emax согласуется, но ещё раз проверьте таблицу на странице «Данные».</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber Emax liegt weiter als zwei Unsicherheiten vom richtigen Wert entfernt. Prüfen Sie den Anpassungsbereich.</source>
        <translation>Нуклид правильный, но Emax отличается от верного значения больше чем на две погрешности. Проверьте диапазон аппроксимации.</translation>
    </message>
    <message>
        <source>Weder Emax noch das Nuklid passen. Prüfen Sie den Anpassungsbereich und die Tabelle auf Daten.</source>
        <translation>Ни Emax, ни нуклид не согласуются. Проверьте диапазон аппроксимации и таблицу на странице «Данные».</translation>
    </message>
    <message>
        <source>Das Nuklid stimmt, aber die Unsicherheit ist größer als 10 % von Emax. Messen Sie genauer, etwa mit mehr Punkten oder längerer Messzeit.</source>
        <translation>Нуклид правильный, но погрешность больше 10 % от Emax. Измеряйте точнее, например с большим числом точек или более долгим временем измерения.</translation>
    </message>
    <message>
        <source>Die Unsicherheit ist größer als 10 % von Emax, und das Nuklid stimmt nicht. Messen Sie genauer und prüfen Sie die Tabelle auf Daten.</source>
        <translation>Погрешность больше 10 % от Emax, и нуклид неправильный. Измеряйте точнее и проверьте таблицу на странице «Данные».</translation>
    </message>
    <message>
        <source>Versuche übrig: %1</source>
        <translation>Осталось попыток: %1</translation>
    </message>
    <message>
        <source>Versuche: beliebig viele</source>
        <translation>Попыток: сколько угодно</translation>
    </message>
    <message>
        <source>Lösung: %1, Emax = %2 MeV</source>
        <translation>Ответ: %1, Emax = %2 MeV</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Versuche</source>
        <translation>Самопроверка, попытки</translation>
    </message>
    <message>
        <source>%1 von %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 (beliebig viele)</source>
        <translation>%1 (сколько угодно)</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Emax</source>
        <translation>Самопроверка, Emax</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Nuklid</source>
        <translation>Самопроверка, нуклид</translation>
    </message>
    <message>
        <source>keines</source>
        <translation>не выбран</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Ergebnis</source>
        <translation>Самопроверка, результат</translation>
    </message>
    <message>
        <source>noch nicht geprüft</source>
        <translation>ещё не проверено</translation>
    </message>
    <message>
        <source>Selbstkontrolle, Lösung gezeigt</source>
        <translation>Самопроверка, показан ответ</translation>
    </message>
</context>
<context>
    <name>SeriesPage</name>
    <message>
        <source>Diagramm der Messreihe</source>
        <translation>График серии измерений</translation>
    </message>
    <message>
        <source>Gemessene Zählrate N/t mit Fehlerbalken über der Energie Ek in MeV für das gewählte Präparat (Messpunkte: %1) und als Kurve die vom Modell erwartete Zählrate.</source>
        <translation>Измеренная скорость счёта N/t с планками погрешностей в зависимости от энергии Ek в MeV для выбранного препарата (точек измерений: %1) и в виде кривой — скорость счёта, ожидаемая по модели.</translation>
    </message>
    <message>
        <source>Präparat X</source>
        <translation>Препарат X</translation>
    </message>
    <message>
        <source>Zählrate ohne Nullrate in 1/s</source>
        <translation>Скорость счёта за вычетом фона, 1/s</translation>
    </message>
    <message>
        <source>Zählrate in 1/s</source>
        <translation>Скорость счёта, 1/s</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation>, MeV</translation>
    </message>
    <message>
        <source>erwartet (Modell)</source>
        <translation>ожидаемая (модель)</translation>
    </message>
    <message>
        <source>gemessen minus Nullrate, mit Fehler</source>
        <translation>измеренная минус фон, с погрешностью</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t = √N/t</source>
        <translation>измеренная, погрешность ΔN/t = √N/t</translation>
    </message>
    <message>
        <source>gemessen, Fehler ΔN/t ≈ √(N/2)/t</source>
        <translation>измеренная, погрешность ΔN/t ≈ √(N/2)/t</translation>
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
        <translation>Положение</translation>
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
        <translation>без фона, 1/s</translation>
    </message>
    <message>
        <source>Δnetto in 1/s</source>
        <translation>Δ(без фона), 1/s</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Серия измерений</translation>
    </message>
    <message>
        <source>Jede Messung, die bis zum Ende der Messzeit läuft, kommt als neue Zeile hinzu. Die Messreihe gilt nur, solange das Programm läuft.</source>
        <translation>Каждое измерение, доведённое до конца времени измерения, добавляется новой строкой. Серия измерений хранится, только пока работает программа.</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Таблица серии измерений</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Messreihe als Tabelle in die Zwischenablage kopieren</source>
        <translation>Скопировать серию измерений как таблицу в буфер обмена</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen</source>
        <translation>Удалить все измерения серии</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Kurie-Diagramm und Maximalenergie aus den Messungen des gewählten Präparats</source>
        <translation>График Кюри и максимальная энергия по измерениям выбранного препарата</translation>
    </message>
    <message>
        <source>Messreihe löschen</source>
        <translation>Очистить серию</translation>
    </message>
    <message>
        <source>Alle Messungen der Messreihe löschen?</source>
        <translation>Удалить все измерения серии?</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>SpectrumPlot</name>
    <message>
        <source>Energiespektrum des gewählten Präparats</source>
        <translation>Энергетический спектр выбранного препарата</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt.</source>
        <translation>Препарат неизвестен, поэтому его спектр здесь не показан.</translation>
    </message>
    <message>
        <source>Diagramm: Zählrate N über der kinetischen Energie Ek in MeV für %1, von 0 bis Emax = %2 MeV.</source>
        <translation>График: скорость счёта N в зависимости от кинетической энергии Ek в MeV для препарата %1, от 0 до Emax = %2 MeV.</translation>
    </message>
    <message>
        <source>Spektrum des Präparats X</source>
        <translation>Спектр препарата X</translation>
    </message>
    <message>
        <source>Das Präparat ist unbekannt: Sein Spektrum wird hier nicht gezeigt. Nehmen Sie es mit der Messreihe auf.</source>
        <translation>Препарат неизвестен, поэтому его спектр здесь не показан. Снимите его с помощью серии измерений.</translation>
    </message>
    <message>
        <source>Spektrum von %1</source>
        <translation>Спектр: %1</translation>
    </message>
    <message>
        <source>Spektrum des Präparats</source>
        <translation>Спектр препарата</translation>
    </message>
    <message>
        <source> in MeV</source>
        <translation>, MeV</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Magnetfeldspektrometer für Betastrahlung</source>
        <translation>Магнитный спектрометр бета-излучения</translation>
    </message>
    <message>
        <source>Bedienung für Bildschirmleser</source>
        <translation>Управление для программ экранного доступа</translation>
    </message>
    <message>
        <source>Magnetische Flussdichte</source>
        <translation>Магнитная индукция</translation>
    </message>
    <message>
        <source>Präparate</source>
        <translation>Препараты</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Tabelle der Messreihe</source>
        <translation>Таблица серии измерений</translation>
    </message>
    <message>
        <source>Ergebnis der Anpassung</source>
        <translation>Результат аппроксимации</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <comment>file name of the saved plot</comment>
        <translation>Серия-измерений</translation>
    </message>
    <message>
        <source>Kurie-Diagramm</source>
        <comment>file name of the saved plot</comment>
        <translation>График-Кюри</translation>
    </message>
    <message>
        <source>Vollbild ein/aus</source>
        <translation>Полный экран вкл./выкл.</translation>
    </message>
    <message>
        <source>Originalgröße (1:1)</source>
        <translation>Исходный размер (1:1)</translation>
    </message>
    <message>
        <source>Größer</source>
        <translation>Крупнее</translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation>Мельче</translation>
    </message>
    <message>
        <source>Projektorfarben (hell)</source>
        <translation>Цвета для проектора (светлые)</translation>
    </message>
    <message>
        <source>Ton: Klicks des Zählrohrs</source>
        <translation>Звук: щелчки счётчика</translation>
    </message>
    <message>
        <source>Apparatur …</source>
        <translation>Установка …</translation>
    </message>
    <message>
        <source>Präparat aufdecken</source>
        <translation>Раскрыть препарат</translation>
    </message>
    <message>
        <source>Das unbekannte Präparat jetzt aufdecken?</source>
        <translation>Раскрыть неизвестный препарат сейчас?</translation>
    </message>
    <message>
        <source>Aufdecken</source>
        <translation>Раскрыть</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Präparat aufgedeckt</source>
        <translation>Препарат раскрыт</translation>
    </message>
    <message>
        <source>Das Präparat X ist %1.</source>
        <translation>Препарат X — это %1.</translation>
    </message>
    <message>
        <source>Arbeitsfläche</source>
        <translation>Рабочая область</translation>
    </message>
    <message>
        <source>Zählrohr</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Zählrohröffnung</source>
        <translation>Окно счётчика</translation>
    </message>
    <message>
        <source>Zähldraht</source>
        <translation>Нить счётчика</translation>
    </message>
    <message>
        <source>Leitung zum Zähler</source>
        <translation>Провод к счётному устройству</translation>
    </message>
    <message>
        <source>Leitung zur Feldregelung</source>
        <translation>Провод к регулятору поля</translation>
    </message>
    <message>
        <source>reale Apparatur</source>
        <translation>реальная уст.</translation>
    </message>
    <message>
        <source>Präparat</source>
        <translation>Препарат</translation>
    </message>
    <message>
        <source>Präparathalter</source>
        <translation>Держатель препарата</translation>
    </message>
    <message>
        <source>Leitung zur Präparatwahl</source>
        <translation>Провод к переключателю препаратов</translation>
    </message>
    <message>
        <source>Rahmen der Schaltflächen</source>
        <translation>Рамка кнопок</translation>
    </message>
    <message>
        <source>linker Spaltblock</source>
        <translation>левый блок щели</translation>
    </message>
    <message>
        <source>rechter Spaltblock</source>
        <translation>правый блок щели</translation>
    </message>
    <message>
        <source>Umriss des Präparathalters</source>
        <translation>Контур держателя препарата</translation>
    </message>
    <message>
        <source>Umriss des Zählrohrs</source>
        <translation>Контур счётчика</translation>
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
        <translation>Тритий</translation>
    </message>
    <message>
        <source>Krypton-85</source>
        <translation>Криптон-85</translation>
    </message>
    <message>
        <source>Kohlenstoff-14</source>
        <translation>Углерод-14</translation>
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
        <translation>Цезий-137</translation>
    </message>
    <message>
        <source>Magnetfeld</source>
        <translation>Магнитное поле</translation>
    </message>
    <message>
        <source>Elektronenbahnen im Magnetfeld</source>
        <translation>Траектории электронов в магнитном поле</translation>
    </message>
    <message>
        <source>Yttrium-90</source>
        <translation>Иттрий-90</translation>
    </message>
    <message>
        <source>Blei-210</source>
        <translation>Свинец-210</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat X</source>
        <translation>Неизвестный препарат X</translation>
    </message>
    <message>
        <source>Zähler</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Пуск</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Fortschritt der Messung</source>
        <translation>Ход измерения</translation>
    </message>
    <message>
        <source>Messdauer</source>
        <translation>Прошедшее время</translation>
    </message>
    <message>
        <source>Zählrate</source>
        <translation>Скорость счёта</translation>
    </message>
    <message>
        <source>Energie am Zählrohr</source>
        <translation>Энергия у счётчика</translation>
    </message>
    <message>
        <source>Regelung des Magnetfeldes</source>
        <translation>Регулировка магнитного поля</translation>
    </message>
    <message>
        <source>       Regelung des Magnetfeldes  </source>
        <translation>               Регулировка поля  </translation>
    </message>
    <message>
        <source>magnetische Flußdichte (Tesla)</source>
        <translation>магнитная индукция (тесла)</translation>
    </message>
    <message>
        <source>magnetische Flussdichte in Tesla</source>
        <translation>Магнитная индукция в теслах</translation>
    </message>
    <message>
        <source>Stärke des Magnetfeldes</source>
        <translation>Величина магнитного поля</translation>
    </message>
    <message>
        <source>      Präparate   </source>
        <translation>     Препараты  </translation>
    </message>
    <message>
        <source>reine Beta-Strahler</source>
        <translation>чистые β-излучатели</translation>
    </message>
    <message>
        <source>Beta-Gamma-Strahler</source>
        <translation>β-γ-излучатели</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>Разделительная линия</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Unterlage</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Sitzung öffnen</source>
        <translation>Открыть сеанс</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1);;Alle Dateien (*)</source>
        <translation>Сеансы (*.%1);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Messprotokoll drucken</source>
        <translation>Печать протокола измерений</translation>
    </message>
    <message>
        <source>

Die Messreihe und die Einstellungen bleiben, wie sie waren.</source>
        <translation>

Серия измерений и настройки остаются без изменений.</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ ersetzt die Messreihe, die jetzt %2 Messungen hat. Wer sie behalten will, speichert sie vorher.</source>
        <translation>Сеанс из «%1» заменит текущую серию измерений (измерений в ней сейчас: %2). Если она ещё нужна, сначала сохраните её.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ ließ sich nicht speichern. %2</source>
        <translation>Не удалось сохранить файл «%1». %2</translation>
    </message>
    <message>
        <source>Messreihe.%1</source>
        <comment>file name</comment>
        <translation>Серия-измерений.%1</translation>
    </message>
    <message>
        <source>Sitzung speichern</source>
        <translation>Сохранить сеанс</translation>
    </message>
    <message>
        <source>Sitzungen (*.%1)</source>
        <translation>Сеансы (*.%1)</translation>
    </message>
    <message>
        <source>Messreihe als CSV speichern</source>
        <translation>Сохранить серию измерений как CSV</translation>
    </message>
    <message>
        <source>Messreihe.csv</source>
        <comment>file name</comment>
        <translation>Серия-измерений.csv</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>Таблицы CSV (*.csv)</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Diagramm speichern</source>
        <translation>Сохранить график</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Протокол измерений</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>Принтер недоступен.</translation>
    </message>
    <message>
        <source>Messprotokoll speichern</source>
        <translation>Сохранить протокол измерений</translation>
    </message>
    <message>
        <source>Messprotokoll.pdf</source>
        <comment>file name</comment>
        <translation>Протокол-измерений.pdf</translation>
    </message>
    <message>
        <source>Elektronenbahnen des unbekannten Präparats X bei B = %1 T</source>
        <translation>Траектории электронов неизвестного препарата X при B = %1 T</translation>
    </message>
    <message>
        <source>Elektronenbahnen von %1 bis Emax = %2 MeV bei B = %3 T</source>
        <translation>Траектории электронов препарата %1 с энергией до Emax = %2 MeV при B = %3 T</translation>
    </message>
    <message>
        <source>; das Zählrohr wird erreicht, von Elektronen mit %1 MeV.</source>
        <translation>; электроны с энергией %1 MeV попадают в счётчик.</translation>
    </message>
    <message>
        <source>; das Zählrohr wird nicht erreicht (dafür bräuchten die Elektronen %1 MeV).</source>
        <translation>; электроны не попадают в счётчик (для этого им нужна энергия %1 MeV).</translation>
    </message>
    <message>
        <source>B = %1 T, Ek = %2 MeV</source>
        <translation>B = %1 T, Ek = %2 MeV</translation>
    </message>
    <message>
        <source>Messung beendet: %1 Impulse in %2</source>
        <translation>Измерение окончено: число импульсов %1 за %2</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Die Sitzung aus „%1“ weicht von dem ab, was die Lehrkraft für diese Unterrichtsstunde festgelegt hat (Präparat, Magnetfeld, Messzeit oder Apparatur).</source>
        <translation>Сеанс из «%1» отличается от того, что учитель задал для этого урока (препарат, магнитное поле, время измерения или установка).</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten …</source>
        <translation>Подготовить урок …</translation>
    </message>
</context>
<context>
    <name>UnknownSampleDialog</name>
    <message>
        <source>zufällig</source>
        <translation>случайный</translation>
    </message>
    <message>
        <source>Unbekanntes Präparat</source>
        <translation>Неизвестный препарат</translation>
    </message>
    <message>
        <source>Welches Präparat sollen die Schülerinnen und Schüler bestimmen?
Es erscheint überall nur als „X“, bis Sie es aufdecken: Strg+Umschalt+U,
oder lange auf „Präparate“ drücken (mit der Maus: dort rechts klicken).</source>
        <translation>Какой препарат должны определить учащиеся?
Везде он обозначается только как «X», пока вы его не раскроете: Ctrl+Shift+U,
или долгое нажатие на «Препараты» (мышью: щелчок правой кнопкой там).</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe kopieren</source>
        <translation>Скопировать ссылку на это задание</translation>
    </message>
    <message>
        <source>Link für diese Aufgabe (kopiert):</source>
        <translation>Ссылка на это задание (скопирована):</translation>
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
        <translation>Emax: нет аппроксимации (в диапазоне меньше двух пригодных точек измерений)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (alle Messpunkte bei derselben Energie)</source>
        <translation>Emax: нет аппроксимации (все точки измерений при одной и той же энергии)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (die Gerade fällt nicht zur Achse ab)</source>
        <translation>Emax: нет аппроксимации (прямая не убывает к оси)</translation>
    </message>
    <message>
        <source>Emax: keine Anpassung (ungültige Werte)</source>
        <translation>Emax: нет аппроксимации (недопустимые значения)</translation>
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
        <translation>Магнитное поле</translation>
    </message>
    <message>
        <source>Messzeit</source>
        <translation>Время измерения</translation>
    </message>
    <message>
        <source>Apparatur</source>
        <translation>Установка</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Farben</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Modellkurve</source>
        <translation>Кривая модели</translation>
    </message>
    <message>
        <source>Spektrum auf Info</source>
        <translation>Спектр на странице «Справка»</translation>
    </message>
    <message>
        <source>Daten</source>
        <translation>Данные</translation>
    </message>
    <message>
        <source>Automatische Messreihe</source>
        <translation>Автоматическая серия измерений</translation>
    </message>
    <message>
        <source>Nullrate</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Messreihe</source>
        <translation>Серия</translation>
    </message>
    <message>
        <source>Unterricht vorbereiten</source>
        <translation>Подготовить урок</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Präparat:</source>
        <translation>Препарат:</translation>
    </message>
    <message>
        <source>Nuklid:</source>
        <translation>Нуклид:</translation>
    </message>
    <message>
        <source>Magnetfeld (Stellung):</source>
        <translation>Магнитное поле (положение):</translation>
    </message>
    <message>
        <source>Messzeit:</source>
        <translation>Время измерения:</translation>
    </message>
    <message>
        <source>Seite beim Start:</source>
        <translation>Страница при запуске:</translation>
    </message>
    <message>
        <source>Farben:</source>
        <translation>Цвета:</translation>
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
        <translation>Начальное значение класса:</translation>
    </message>
    <message>
        <source>wie das Gerät eingestellt ist</source>
        <translation>как настроено устройство</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (gewählt)</source>
        <translation>как неизвестный препарат X (выбранный)</translation>
    </message>
    <message>
        <source>als unbekannte Probe X (zufällig)</source>
        <translation>как неизвестный препарат X (случайный)</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>keine (die Apparatur)</source>
        <translation>нет (установка)</translation>
    </message>
    <message>
        <source>klassisch</source>
        <translation>классические</translation>
    </message>
    <message>
        <source>Projektor (hell)</source>
        <translation>проектор (светлые)</translation>
    </message>
    <message>
        <source>Klicks des Zählrohrs</source>
        <translation>щелчки счётчика</translation>
    </message>
    <message>
        <source>ideal</source>
        <translation>идеальная</translation>
    </message>
    <message>
        <source>reale Schulapparatur</source>
        <translation>реальная школьная установка</translation>
    </message>
    <message>
        <source>ohne: jedes Gerät zieht anders</source>
        <translation>нет: каждое устройство разыгрывает по-своему</translation>
    </message>
    <message>
        <source>Neuer Startwert</source>
        <translation>Новое начальное значение</translation>
    </message>
    <message>
        <source>Sperren (die Klasse kann es nicht ändern)</source>
        <translation>Заблокировать (класс не сможет изменить)</translation>
    </message>
    <message>
        <source>Ausblenden</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Adresse des Programms an der Schule:</source>
        <translation>Адрес программы в школе:</translation>
    </message>
    <message>
        <source>Adresse des Programms:</source>
        <translation>Адрес программы:</translation>
    </message>
    <message>
        <source>Link zur Stunde:</source>
        <translation>Ссылка на урок:</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>QR-Code des Links</source>
        <translation>QR-код ссылки</translation>
    </message>
    <message>
        <source>QR-Code speichern …</source>
        <translation>Сохранить QR-код …</translation>
    </message>
    <message>
        <source>Handzettel als PDF …</source>
        <translation>Раздаточный лист в PDF …</translation>
    </message>
    <message>
        <source>Handzettel drucken …</source>
        <translation>Печатать раздаточный лист …</translation>
    </message>
    <message>
        <source>Sitzungsdatei …</source>
        <translation>Файл сеанса …</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>QR-Code speichern</source>
        <translation>Сохранить QR-код</translation>
    </message>
    <message>
        <source>QR-Code.png</source>
        <comment>file name</comment>
        <translation>ν</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG-Grafik (*.svg)</source>
        <translation>Графика SVG (*.svg)</translation>
    </message>
    <message>
        <source>Handzettel speichern</source>
        <translation>Сохранить раздаточный лист</translation>
    </message>
    <message>
        <source>Handzettel.pdf</source>
        <comment>file name</comment>
        <translation>Раздаточный-лист.pdf</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Handzettel</source>
        <translation>Раздаточный лист</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Der Drucker lässt sich nicht ansprechen.</source>
        <translation>Принтер недоступен.</translation>
    </message>
    <message>
        <source>Sitzungsdatei speichern</source>
        <translation>Сохранить файл сеанса</translation>
    </message>
    <message>
        <source>Unterrichtsstunde.betaspek</source>
        <comment>file name</comment>
        <translation>Урок.betaspek</translation>
    </message>
    <message>
        <source>Sitzungen (*.betaspek)</source>
        <translation>Сеансы (*.betaspek)</translation>
    </message>
    <message>
        <source>Als eine Datei …</source>
        <translation>Одним файлом …</translation>
    </message>
    <message>
        <source>Selbstkontrolle:</source>
        <translation>Самопроверка:</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>1 Versuch</source>
        <translation>1 попытка</translation>
    </message>
    <message>
        <source>2 Versuche</source>
        <translation>2 попытки</translation>
    </message>
    <message>
        <source>beliebig viele, Lösung auf Wunsch</source>
        <translation>сколько угодно, ответ по запросу</translation>
    </message>
    <message>
        <source>QR-Code groß zeigen</source>
        <translation>Показать QR-код крупно</translation>
    </message>
    <message>
        <source>bekannt, wie gewählt</source>
        <translation>известный, как выбран</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Kein Bildschirm gefunden (DISPLAY ist nicht gesetzt): das Programm braucht eine grafische Oberfläche.</source>
        <translation>Экран не найден (переменная DISPLAY не задана): программе нужен графический рабочий стол.</translation>
    </message>
    <message>
        <source>Kein Bildschirm erreichbar (DISPLAY=%1): das Programm braucht eine grafische Oberfläche.</source>
        <translation>Экран недоступен (DISPLAY=%1): программе нужен графический рабочий стол.</translation>
    </message>
</context>
<context>
    <name>sessionio</name>
    <message>
        <source>de_DE</source>
        <comment>locale of the numbers in the messages</comment>
        <translation>ru_RU</translation>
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
        <translation>объект</translation>
    </message>
    <message>
        <source>nichts</source>
        <translation>ничего</translation>
    </message>
    <message>
        <source> oder </source>
        <translation> или </translation>
    </message>
    <message>
        <source>Messung %1: </source>
        <translation>Измерение %1: </translation>
    </message>
    <message>
        <source>%1%2 (%3) %4; in der Datei steht %5.</source>
        <translation>%1%2 (%3): %4; в файле указано %5.</translation>
    </message>
    <message>
        <source>%1%2 (%3) fehlt.</source>
        <translation>%1%2 (%3) отсутствует.</translation>
    </message>
    <message>
        <source>muss eine ganze Zahl von %1 bis %2 sein</source>
        <translation>ожидается целое число от %1 до %2</translation>
    </message>
    <message>
        <source>muss true oder false sein</source>
        <translation>ожидается true или false</translation>
    </message>
    <message>
        <source>muss eine Zahl von %1 bis %2 sein</source>
        <translation>ожидается число от %1 до %2</translation>
    </message>
    <message>
        <source>muss %1 sein</source>
        <translation>ожидается %1</translation>
    </message>
    <message>
        <source>die Beschreibung der Apparatur</source>
        <translation>описание установки</translation>
    </message>
    <message>
        <source>muss ein JSON-Objekt sein</source>
        <translation>ожидается объект JSON</translation>
    </message>
    <message>
        <source>die Art der Apparatur</source>
        <translation>тип установки</translation>
    </message>
    <message>
        <source>die Dicke des Zählrohrfensters in mg/cm²</source>
        <translation>толщина окна счётчика в mg/cm²</translation>
    </message>
    <message>
        <source>die relative Breite Δp/p des Impulsfensters</source>
        <translation>относительная ширина Δp/p окна по импульсу</translation>
    </message>
    <message>
        <source>die Totzeit des Zählrohrs in Sekunden</source>
        <translation>мёртвое время счётчика в секундах</translation>
    </message>
    <message>
        <source>die Aktivität des Präparats in kBq</source>
        <translation>активность препарата в kBq</translation>
    </message>
    <message>
        <source>muss eines der Präparate des Programms sein (%1)</source>
        <translation>ожидается один из препаратов программы (%1)</translation>
    </message>
    <message>
        <source>passt nicht zu Präparat und Stellung; das Programm berechnet %1 %2</source>
        <translation>значение не соответствует препарату и положению; программа рассчитывает %1 %2</translation>
    </message>
    <message>
        <source>Messung %1 ist kein JSON-Objekt, sondern %2.</source>
        <translation>Измерение %1 — не объект JSON, а %2.</translation>
    </message>
    <message>
        <source>das Präparat</source>
        <translation>препарат</translation>
    </message>
    <message>
        <source>die Stellung des Magnetfeldes</source>
        <translation>положение регулятора магнитного поля</translation>
    </message>
    <message>
        <source>die Messzeit t in Sekunden</source>
        <translation>время измерения t в секундах</translation>
    </message>
    <message>
        <source>muss eine Zahl über 0 und höchstens %1 sein</source>
        <translation>ожидается число больше 0 и не больше %1</translation>
    </message>
    <message>
        <source>die Zahl der Impulse N</source>
        <translation>число импульсов N</translation>
    </message>
    <message>
        <source>die Kennzeichnung als Nullratenmessung</source>
        <translation>признак измерения фона</translation>
    </message>
    <message>
        <source>der Zähler</source>
        <translation>счётное устройство</translation>
    </message>
    <message>
        <source>die Flussdichte B in Tesla</source>
        <translation>магнитная индукция B в теслах</translation>
    </message>
    <message>
        <source>die Energie Ek in MeV</source>
        <translation>энергия Ek в MeV</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: die Angabe %1 fehlt.</source>
        <translation>Это не файл сеанса этой программы: нет записи %1.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: als %1 steht %2 darin statt %3.</source>
        <translation>Это не файл сеанса этой программы: в записи %1 указано %2 вместо %3.</translation>
    </message>
    <message>
        <source>die Versionsnummer des Dateiformats</source>
        <translation>номер версии формата файла</translation>
    </message>
    <message>
        <source>das gewählte Präparat</source>
        <translation>выбранный препарат</translation>
    </message>
    <message>
        <source>die gewählte Messzeit in Sekunden</source>
        <translation>выбранное время измерения в секундах</translation>
    </message>
    <message>
        <source>die Liste der Einstellungen</source>
        <translation>список настроек</translation>
    </message>
    <message>
        <source>die Nullrate in 1/s</source>
        <translation>скорость счёта фона в 1/s</translation>
    </message>
    <message>
        <source>muss eine Zahl von 0 bis %1 sein</source>
        <translation>ожидается число от 0 до %1</translation>
    </message>
    <message>
        <source>der Schalter für die Nullrate</source>
        <translation>переключатель фона</translation>
    </message>
    <message>
        <source>der Schalter für die unbekannte Probe X</source>
        <translation>переключатель неизвестного препарата X</translation>
    </message>
    <message>
        <source>die Messreihe</source>
        <translation>серия измерений</translation>
    </message>
    <message>
        <source>muss eine Liste von Messungen sein</source>
        <translation>ожидается список измерений</translation>
    </message>
    <message>
        <source>Die Messreihe hat %1 Messungen; das Programm öffnet höchstens %2.</source>
        <translation>Число измерений в серии: %1; программа открывает не более %2.</translation>
    </message>
    <message>
        <source>Sie ist als UTF-16-Text gespeichert; das Programm liest nur UTF-8. Im Texteditor beim Speichern die Codierung UTF-8 wählen.</source>
        <translation>Он сохранён как текст в кодировке UTF-16; программа читает только UTF-8. При сохранении в текстовом редакторе выберите кодировку UTF-8.</translation>
    </message>
    <message>
        <source>Sie ist keine Textdatei, wie sie das Programm speichert: in Zeile %1 stehen Zeichen, die kein Text sind.</source>
        <translation>Это не текстовый файл, какие сохраняет программа: в строке %1 есть символы, не являющиеся текстом.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihre Klammern sind viel zu tief ineinander verschachtelt.</source>
        <translation>Это не файл сеанса этой программы: скобки в нём вложены друг в друга слишком глубоко.</translation>
    </message>
    <message>
        <source>Sie enthält zu viele Einträge.</source>
        <translation>В нём слишком много записей.</translation>
    </message>
    <message>
        <source>In Zeile %1 steht ein Wert, den das Programm nicht lesen kann. Zahlen stehen in Ziffern mit Dezimalpunkt (etwa 0.52) und in vernünftiger Größe, Texte in Anführungszeichen.</source>
        <translation>В строке %1 стоит значение, которое программа не может прочитать. Числа записываются цифрами с десятичной точкой (например, 0.52) и разумной величины, тексты — в кавычках.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr Inhalt ist kein JSON-Text.</source>
        <translation>Это не файл сеанса этой программы: его содержимое не является текстом JSON.</translation>
    </message>
    <message>
        <source>Sie endet mitten im Text (Zeile %1): vermutlich wurde sie nicht vollständig gespeichert oder kopiert.</source>
        <translation>Он обрывается посреди текста (строка %1): вероятно, его сохранили или скопировали не полностью.</translation>
    </message>
    <message>
        <source>In Zeile %1 ist ihr Text kein gültiges JSON. Zahlen stehen dort in Ziffern mit Dezimalpunkt (etwa 0.52), Texte in Anführungszeichen, Einträge durch Kommas getrennt.</source>
        <translation>В строке %1 его текст не является правильным JSON. Числа записываются там цифрами с десятичной точкой (например, 0.52), тексты — в кавычках, записи разделяются запятыми.</translation>
    </message>
    <message>
        <source>Die Datei „%1“ lässt sich nicht öffnen. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Sie ist größer als %1; eine Sitzungsdatei dieses Programms ist viel kleiner.</source>
        <translation>Он больше %1; файл сеанса этой программы гораздо меньше.</translation>
    </message>
    <message>
        <source>Sie ist leer.</source>
        <translation>Он пуст.</translation>
    </message>
    <message>
        <source>Sie ist keine Sitzungsdatei dieses Programms: ihr JSON-Text ist kein Objekt mit geschweiften Klammern.</source>
        <translation>Это не файл сеанса этой программы: его текст JSON не является объектом в фигурных скобках.</translation>
    </message>
    <message>
        <source>Es gibt sie nicht (mehr).</source>
        <translation>Такого файла нет (или больше нет).</translation>
    </message>
    <message>
        <source>Das ist ein Ordner, keine Datei.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht lesen; vielleicht fehlt die Berechtigung dazu.</source>
        <translation>Его не удаётся прочитать; возможно, нет прав на чтение.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht vollständig lesen.</source>
        <translation>Его не удаётся прочитать полностью.</translation>
    </message>
    <message>
        <source>Sie lässt sich dort nicht anlegen; vielleicht fehlt die Berechtigung für den Ordner.</source>
        <translation>Его не удаётся создать в этой папке; возможно, нет прав на запись в папку.</translation>
    </message>
    <message>
        <source>Sie ließ sich nicht vollständig schreiben; vielleicht ist der Datenträger voll.</source>
        <translation>Его не удалось записать полностью; возможно, диск заполнен.</translation>
    </message>
    <message>
        <source>die Einstellung der automatischen Messreihe</source>
        <translation>настройка автоматической серии измерений</translation>
    </message>
    <message>
        <source>die erste Stellung der automatischen Messreihe</source>
        <translation>первое положение автоматической серии измерений</translation>
    </message>
    <message>
        <source>die letzte Stellung der automatischen Messreihe</source>
        <translation>последнее положение автоматической серии измерений</translation>
    </message>
    <message>
        <source>die Schrittweite der automatischen Messreihe</source>
        <translation>шаг автоматической серии измерений</translation>
    </message>
    <message>
        <source>die Messzeit je Punkt der automatischen Messreihe in Sekunden</source>
        <translation>время измерения на точку автоматической серии в секундах</translation>
    </message>
    <message>
        <source>der Schalter für den Zeitraffer</source>
        <translation>переключатель быстрого режима</translation>
    </message>
    <message>
        <source>der Anpassungsbereich der Auswertung</source>
        <translation>диапазон аппроксимации при обработке</translation>
    </message>
    <message>
        <source>die untere Grenze des Anpassungsbereichs in MeV</source>
        <translation>нижняя граница диапазона аппроксимации в MeV</translation>
    </message>
    <message>
        <source>die obere Grenze des Anpassungsbereichs in MeV</source>
        <translation>верхняя граница диапазона аппроксимации в MeV</translation>
    </message>
    <message>
        <source>darf nicht unter der unteren Grenze (%1) liegen</source>
        <translation>ожидается значение не меньше нижней границы (%1)</translation>
    </message>
    <message>
        <source>die Dauer einer Nullratenmessung in Sekunden</source>
        <translation>длительность измерения фона в секундах</translation>
    </message>
    <message>
        <source>muss eine Liste von Namen sein</source>
        <translation>должно быть списком названий</translation>
    </message>
    <message>
        <source>die Einstellung der Unterrichtsstunde</source>
        <translation>настройка урока</translation>
    </message>
    <message>
        <source>der Startwert der Klasse</source>
        <translation>начальное значение класса</translation>
    </message>
    <message>
        <source>muss aus 1 bis %1 Buchstaben, Ziffern und Bindestrichen bestehen</source>
        <translation>должно состоять из 1–%1 букв, цифр и дефисов</translation>
    </message>
    <message>
        <source>die Liste der gesperrten Bedienelemente</source>
        <translation>список заблокированных элементов управления</translation>
    </message>
    <message>
        <source>die Liste der ausgeblendeten Teile</source>
        <translation>список скрытых частей</translation>
    </message>
</context>
</TS>

/*
 * Turns the widgets of a dialog into a lesson, and the lesson into a link with its QR code. A
 * changed choice runs makeLink, which reads the widgets through chosen and stores lesson_, link_
 * and code_ together; copying, saving, printing and the large view work from these stored values.
 * showLesson goes the other way, from a lesson to the widgets. Combo items carry ids that don't
 * depend on the language, and retranslate puts the visible texts on by position, so the
 * constructor's fill order and the order of texts there must agree. Files and printing go through
 * the callbacks in actions_, which may be empty and are tested before use.
 */
#include "lessonpage.h"

#include "language.h"
#include "lessonfile.h"
#include "nuclides.h"
#include "pageids.h"
#include "rememberedsettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#ifdef BETA_HAVE_PRINT
#include <QPrinter>
#endif

namespace lesson {

namespace {

// The page's choices of a page to open: none, then the table's.
constexpr int NoPage = 0;

// The label of a lock's check box. The last return takes whatever id is not tested above it, so a
// new entry in LockIds needs its own test here or it is labelled "Farben" as well.
QString lockText(const QString &id)
{
    if (id == QLatin1String("nuclide"))
        return LessonPage::tr("Präparat");
    if (id == QLatin1String("field"))
        return LessonPage::tr("Magnetfeld");
    if (id == QLatin1String("time"))
        return LessonPage::tr("Messzeit");
    if (id == QLatin1String("apparatus"))
        return LessonPage::tr("Apparatur");
    if (id == QLatin1String("lang"))
        return LessonPage::tr("Sprache");
    return LessonPage::tr("Farben");
}

// Works like lockText for the parts that can be hidden: an id without a test of its own ends as
// "Nullrate".
QString hiddenText(const QString &id)
{
    if (id == QLatin1String("auswertung"))
        return LessonPage::tr("Auswertung");
    if (id == QLatin1String("curve"))
        return LessonPage::tr("Modellkurve");
    if (id == QLatin1String("spectrum"))
        return LessonPage::tr("Spektrum auf Info");
    if (id == QLatin1String("daten"))
        return LessonPage::tr("Daten");
    if (id == QLatin1String("scan"))
        return LessonPage::tr("Automatische Messreihe");
    return LessonPage::tr("Nullrate");
}

// The switch has no default, so that a compiler can warn when a new PageId has no text; a value
// outside the four gives an empty string.
QString pageText(PageId page)
{
    switch (page) {
    case PageId::Info:
        return LessonPage::tr("Info");
    case PageId::Data:
        return LessonPage::tr("Daten");
    case PageId::Series:
        return LessonPage::tr("Messreihe");
    case PageId::Analysis:
        return LessonPage::tr("Auswertung");
    }
    return {};
}

// The place of a nuclide in model::Nuclides, which is also its row in nuclide_. An id that is not
// in the table gives 0, the first nuclide, so the result can be used as an index without a check.
int nuclideIndex(const std::string &id)
{
    for (std::size_t i = 0; i < model::Nuclides.size(); ++i)
        if (id == model::Nuclides[i].id)
            return int(i);
    return 0;
}

} // namespace

QString newClassSeed()
{
    // No 0/o or 1/l: a seed is read from the board and typed.
    static const char letters[] = "abcdefghijkmnpqrstuvwxyz23456789";
    QString seed = QStringLiteral("klasse-");
    // sizeof counts the closing zero of the string, hence the - 1: 33 bytes give bounded(32), an
    // index from 0 to 31, and the zero is never drawn. Five draws from 32 signs make about 33.5
    // million seeds, each 12 characters long with the prefix.
    for (int i = 0; i < 5; ++i)
        seed += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return seed;
}

// Builds the widgets first, connects them after that, and only then sets the texts and makes the
// first link. Filling the boxes therefore can't start makeLink while some widgets are still null,
// and lesson(), link() and code() have values as soon as the page exists.
LessonPage::LessonPage(Actions actions, const QString &pageAddress, QWidget *parent)
    : QDialog(parent), actions_(std::move(actions)), pageAddress_(pageAddress)
{
    setObjectName(QStringLiteral("lessonPage"));
    auto *choices = new QWidget(this);
    form_ = new QFormLayout(choices);
    form_->setContentsMargins(0, 0, 0, 0);
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    language_ = new QComboBox(this);
    language_->setObjectName(QStringLiteral("lessonLanguage"));
    // Item 0 has an empty id, which stands for no language of the lesson's own. The languages
    // after it show their own names, so retranslate renames item 0 alone.
    language_->addItem(QString(), QString());
    for (const QString &lang : programLanguages())
        language_->addItem(languageOwnName(lang), lang);

    sampleKind_ = new QComboBox(this);
    sampleKind_->setObjectName(QStringLiteral("lessonSampleKind"));
    // The choice itself is kept as the item's data, and makeLink, chosen and enableChoices read it
    // from there. showLesson and retranslate use the enum's number as the row, so this list must
    // stay in the order of SampleChoice.
    for (SampleChoice c : {SampleChoice::Shown, SampleChoice::Unknown, SampleChoice::Drawn})
        sampleKind_->addItem(QString(), int(c));
    nuclide_ = new QComboBox(this);
    nuclide_->setObjectName(QStringLiteral("lessonNuclide"));
    for (const model::NuclideParameters &n : model::Nuclides)
        nuclide_->addItem(QString(), QString::fromLatin1(n.id));

    position_ = new QSpinBox(this);
    position_->setObjectName(QStringLiteral("lessonPosition"));
    // The range goes before the value: a spin box clamps its value to the range it has at that
    // moment.
    position_->setRange(lab::FirstPosition, lab::LastPosition);
    position_->setValue(lab::StartPosition);

    time_ = new QComboBox(this);
    time_->setObjectName(QStringLiteral("lessonTime"));
    // The data is the index in lab::MeasuringTimes, equal to the row. showLesson relies on this
    // when it sets the row straight from timeOption.
    for (std::size_t i = 0; i < lab::MeasuringTimes.size(); ++i)
        time_->addItem(QString(), int(i));

    page_ = new QComboBox(this);
    page_->setObjectName(QStringLiteral("lessonStartPage"));
    page_->addItem(QString(), QString());
    for (const PageName &p : PageNames)
        page_->addItem(QString(), QString::fromLatin1(p.id));

    colours_ = new QComboBox(this);
    colours_->setObjectName(QStringLiteral("lessonColours"));
    for (ColourProfile c : ColourProfiles)
        colours_->addItem(QString(), colourProfileId(c));
    sound_ = new QCheckBox(this);
    sound_->setObjectName(QStringLiteral("lessonSound"));
    apparatus_ = new QComboBox(this);
    apparatus_->setObjectName(QStringLiteral("lessonApparatus"));
    for (lab::ApparatusKind k : {lab::ApparatusKind::Ideal, lab::ApparatusKind::Real})
        apparatus_->addItem(QString(), apparatusId(k));

    seed_ = new QLineEdit(this);
    seed_->setObjectName(QStringLiteral("lessonSeed"));
    seed_->setMaxLength(int(lab::MaxClassSeedLength));
    newSeed_ = new QPushButton(this);
    newSeed_->setObjectName(QStringLiteral("lessonNewSeed"));
    auto *seedRow = new QHBoxLayout;
    seedRow->addWidget(seed_, 1);
    seedRow->addWidget(newSeed_);

    lockBox_ = new QGroupBox(this);
    lockBox_->setObjectName(QStringLiteral("lessonLocks"));
    auto *lockGrid = new QGridLayout(lockBox_);
    for (const LockId &id : LockIds) {
        auto *box = new QCheckBox(lockBox_);
        box->setObjectName(QStringLiteral("lock_") + QLatin1String(id.id));
        // The number of boxes made so far gives the cell, three to a row: with 4 already there,
        // the fifth goes to row 1, column 1. push_back has to come after this line, or the cells
        // shift by one.
        lockGrid->addWidget(box, int(locks_.size()) / 3, int(locks_.size()) % 3);
        locks_.push_back(box);
    }
    hideBox_ = new QGroupBox(this);
    hideBox_->setObjectName(QStringLiteral("lessonHidden"));
    auto *hideGrid = new QGridLayout(hideBox_);
    for (const HiddenPartId &id : HiddenPartIds) {
        auto *box = new QCheckBox(hideBox_);
        box->setObjectName(QStringLiteral("hide_") + QLatin1String(id.id));
        hideGrid->addWidget(box, int(hidden_.size()) / 3, int(hidden_.size()) % 3);
        hidden_.push_back(box);
    }

    // Rows: the label is set in retranslate().
    form_->addRow(QStringLiteral("-"), language_);
    form_->addRow(QStringLiteral("-"), sampleKind_);
    form_->addRow(QStringLiteral("-"), nuclide_);
    form_->addRow(QStringLiteral("-"), position_);
    form_->addRow(QStringLiteral("-"), time_);
    form_->addRow(QStringLiteral("-"), page_);
    form_->addRow(QStringLiteral("-"), colours_);
    form_->addRow(QStringLiteral("-"), sound_);
    form_->addRow(QStringLiteral("-"), apparatus_);
    form_->addRow(QStringLiteral("-"), seedRow);
    form_->addRow(lockBox_);
    form_->addRow(hideBox_);
    // The pupils' self-check of an unknown sample: its tries.
    check_ = new QComboBox(this);
    check_->setObjectName(QStringLiteral("lessonCheck"));
    for (lab::CheckTries t : {lab::CheckTries::Off, lab::CheckTries::One, lab::CheckTries::Two, lab::CheckTries::Any})
        check_->addItem(QString(), checkTriesId(t));
    check_->setCurrentIndex(check_->findData(checkTriesId(lab::DefaultCheckTries)));
    // This row comes after the two group boxes, which have no label, so it falls outside the
    // numbered labels and retranslate finds its label through the field.
    form_->addRow(QStringLiteral("-"), check_);

    // The link, its code and what to do with them.
    address_ = new QLineEdit(this);
    address_->setObjectName(QStringLiteral("lessonAddress"));
    address_->setPlaceholderText(QStringLiteral("https://…/betaspektrometer/"));
    // Without an address from the caller the field starts with the remembered one and can be
    // edited. With one, the field only shows it and is read-only.
    if (pageAddress_.isEmpty())
        address_->setText(rememberedSchoolAddress());
    else {
        address_->setText(pageAddress_);
        address_->setReadOnly(true);
    }
    linkText_ = new QLineEdit(this);
    linkText_->setObjectName(QStringLiteral("lessonLink"));
    linkText_->setReadOnly(true);
    // The link is read from left to right even when the program's language runs the other way.
    linkText_->setLayoutDirection(Qt::LeftToRight);
    copy_ = new QPushButton(this);
    copy_->setObjectName(QStringLiteral("lessonCopyLink"));
    codePicture_ = new QLabel(this);
    codePicture_->setObjectName(QStringLiteral("lessonCode"));
    codePicture_->setAlignment(Qt::AlignCenter);
    codePicture_->setMinimumSize(300, 300);
    showCode_ = new QPushButton(this);
    showCode_->setObjectName(QStringLiteral("lessonShowCode"));
    saveCode_ = new QPushButton(this);
    saveCode_->setObjectName(QStringLiteral("lessonSaveCode"));
    saveHandout_ = new QPushButton(this);
    saveHandout_->setObjectName(QStringLiteral("lessonSaveHandout"));
    printHandout_ = new QPushButton(this);
    printHandout_->setObjectName(QStringLiteral("lessonPrintHandout"));
    saveSession_ = new QPushButton(this);
    saveSession_->setObjectName(QStringLiteral("lessonSaveSession"));
    // No callback for session bytes means no button; saveSession tests the callback again for
    // callers that don't come through the button.
    saveSession_->setVisible(bool(actions_.sessionBytes));
    oneFile_ = new QPushButton(this);
    oneFile_->setObjectName(QStringLiteral("lessonOneFile"));
#ifndef Q_OS_WASM
    oneFile_->hide();  // the page gives the one file
#endif
#ifndef BETA_HAVE_PRINT
    printHandout_->hide();
#endif
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("lessonClose"));

    auto *result = new QVBoxLayout;
    auto *addressLabel = new QLabel(this);
    addressLabel->setObjectName(QStringLiteral("lessonAddressLabel"));
    addressLabel->setBuddy(address_);
    result->addWidget(addressLabel);
    result->addWidget(address_);
    auto *linkLabel = new QLabel(this);
    linkLabel->setObjectName(QStringLiteral("lessonLinkLabel"));
    linkLabel->setBuddy(linkText_);
    result->addWidget(linkLabel);
    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(linkText_, 1);
    linkRow->addWidget(copy_);
    result->addLayout(linkRow);
    result->addWidget(codePicture_, 1);
    // One a line: their texts are long in some languages.
    for (QPushButton *b : {showCode_, saveCode_, saveHandout_, printHandout_, saveSession_, oneFile_})
        result->addWidget(b);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(close_);
    result->addLayout(closeRow);

    auto *columns = new QHBoxLayout(this);
    columns->addWidget(choices, 3);
    columns->addLayout(result, 2);

    // showLesson sets many widgets in a row and each of them would signal here. While showing_ is
    // set the signals are dropped, so that no link is made from a half-set lesson.
    const auto remake = [this] {
        if (!showing_)
            makeLink();
    };
    for (QComboBox *c : {language_, sampleKind_, nuclide_, time_, page_, colours_, apparatus_, check_})
        connect(c, &QComboBox::currentIndexChanged, this, remake);
    connect(position_, &QSpinBox::valueChanged, this, remake);
    connect(sound_, &QCheckBox::toggled, this, remake);
    connect(seed_, &QLineEdit::textChanged, this, remake);
    for (QCheckBox *box : locks_)
        connect(box, &QCheckBox::toggled, this, remake);
    for (QCheckBox *box : hidden_)
        connect(box, &QCheckBox::toggled, this, remake);
    // textEdited fires for typing but not for setText, so an address put in by the program is not
    // written back to the remembered one. The text is remembered with any query it has;
    // baseAddress cuts that off when the link is made.
    connect(address_, &QLineEdit::textEdited, this, [this, remake](const QString &text) {
        rememberSchoolAddress(text.trimmed());
        remake();
    });
    // Setting the text is enough: seed_ signals textChanged for changes made by the program too,
    // and that remakes the link.
    connect(newSeed_, &QPushButton::clicked, this, [this] { seed_->setText(newClassSeed()); });
    connect(copy_, &QPushButton::clicked, this, &LessonPage::copyLink);
    connect(saveCode_, &QPushButton::clicked, this, &LessonPage::saveCode);
    connect(showCode_, &QPushButton::clicked, this, &LessonPage::showCodeLarge);
    connect(saveHandout_, &QPushButton::clicked, this, &LessonPage::saveHandout);
    connect(printHandout_, &QPushButton::clicked, this, &LessonPage::printHandout);
    connect(saveSession_, &QPushButton::clicked, this, &LessonPage::saveSession);
    // Reads lesson_ at the click, not when connected, so the file gets the lesson of the link now
    // shown.
    connect(oneFile_, &QPushButton::clicked, this, [this] { files::saveLessonAsOneFile(lessonQuery(lesson_)); });
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);

    retranslate();
    makeLink();
}

// Follows a change of the program's language while the page is open. Only texts change: the ids in
// the item data and the chosen rows stay, so the link need not be made again.
void LessonPage::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(e);
}

void LessonPage::retranslate()
{
    setWindowTitle(tr("Unterricht vorbereiten"));
    // In the order of the form's first ten rows. The list must not be longer than the labelled
    // rows: the loop uses the label's item without testing it for null, and the group box rows
    // after them have none.
    const QStringList labels{tr("Sprache:"),   tr("Präparat:"), tr("Nuklid:"),     tr("Magnetfeld (Stellung):"),
                             tr("Messzeit:"),  tr("Seite beim Start:"), tr("Farben:"), tr("Ton:"),
                             tr("Apparatur:"), tr("Startwert der Klasse:")};
    for (int row = 0; row < labels.size(); ++row)
        if (auto *label = qobject_cast<QLabel *>(form_->itemAt(row, QFormLayout::LabelRole)->widget()))
            label->setText(labels[row]);
    language_->setItemText(0, tr("wie das Gerät eingestellt ist"));
    sampleKind_->setItemText(0, tr("bekannt, wie gewählt"));
    sampleKind_->setItemText(1, tr("als unbekannte Probe X (gewählt)"));
    sampleKind_->setItemText(2, tr("als unbekannte Probe X (zufällig)"));
    for (int i = 0; i < nuclide_->count(); ++i)
        nuclide_->setItemText(i, nuclideCaption(model::Nuclides[std::size_t(i)]));
    for (int i = 0; i < time_->count(); ++i)
        time_->setItemText(i, tr("%1 s").arg(lab::MeasuringTimes[std::size_t(i)].seconds));
    page_->setItemText(NoPage, tr("keine (die Apparatur)"));
    // Row 0 is the choice of no page, so PageNames[i] sits in row i + 1.
    for (std::size_t i = 0; i < PageNames.size(); ++i)
        page_->setItemText(int(i) + 1, pageText(PageNames[i].page));
    // These texts go by row, as do those of apparatus_ and check_ below. They fit only while the
    // constructor fills the boxes in the same order, here the order of ColourProfiles.
    colours_->setItemText(0, tr("klassisch"));
    colours_->setItemText(1, tr("Projektor (hell)"));
    sound_->setText(tr("Klicks des Zählrohrs"));
    apparatus_->setItemText(0, tr("ideal"));
    apparatus_->setItemText(1, tr("reale Schulapparatur"));
    seed_->setPlaceholderText(tr("ohne: jedes Gerät zieht anders"));
    newSeed_->setText(tr("Neuer Startwert"));
    lockBox_->setTitle(tr("Sperren (die Klasse kann es nicht ändern)"));
    for (std::size_t i = 0; i < locks_.size(); ++i)
        locks_[i]->setText(lockText(QLatin1String(LockIds[i].id)));
    hideBox_->setTitle(tr("Ausblenden"));
    for (std::size_t i = 0; i < hidden_.size(); ++i)
        hidden_[i]->setText(hiddenText(QLatin1String(HiddenPartIds[i].id)));
    // The two labels of the right column have no member, so they are looked up by the object names
    // given in the constructor; a changed name there would leave the label empty.
    if (auto *l = findChild<QLabel *>(QStringLiteral("lessonAddressLabel")))
        l->setText(pageAddress_.isEmpty() ? tr("Adresse des Programms an der Schule:") : tr("Adresse des Programms:"));
    if (auto *l = findChild<QLabel *>(QStringLiteral("lessonLinkLabel")))
        l->setText(tr("Link zur Stunde:"));
    copy_->setText(tr("Kopieren"));
    codePicture_->setAccessibleName(tr("QR-Code des Links"));
    saveCode_->setText(tr("QR-Code speichern …"));
    showCode_->setText(tr("QR-Code groß zeigen"));
    saveHandout_->setText(tr("Handzettel als PDF …"));
    printHandout_->setText(tr("Handzettel drucken …"));
    saveSession_->setText(tr("Sitzungsdatei …"));
    oneFile_->setText(tr("Als eine Datei …"));
    if (auto *label = qobject_cast<QLabel *>(form_->labelForField(check_)))
        label->setText(tr("Selbstkontrolle:"));
    check_->setItemText(0, tr("aus"));
    check_->setItemText(1, tr("1 Versuch"));
    check_->setItemText(2, tr("2 Versuche"));
    check_->setItemText(3, tr("beliebig viele, Lösung auf Wunsch"));
    close_->setText(tr("Schließen"));
}

// Sets the widgets with showing_ on, then makes one link from the finished state. What the lesson
// leaves unset gets its default, so nothing stays over from the lesson shown before.
void LessonPage::showLesson(const LessonSettings &lesson)
{
    showing_ = true;
    // findData gives -1 for a language the box doesn't have; std::max turns that into row 0, the
    // device's own language.
    language_->setCurrentIndex(std::max(0, language_->findData(lesson.language)));
    // A hidden nuclide wins over a named one. A sample that was drawn comes back as Unknown with
    // its nuclide and not as Drawn, since Drawn would make makeLink draw another one and change
    // the lesson.
    if (lesson.hiddenNuclide) {
        sampleKind_->setCurrentIndex(int(SampleChoice::Unknown));
        nuclide_->setCurrentIndex(nuclideIndex(*lesson.hiddenNuclide));
    } else {
        sampleKind_->setCurrentIndex(int(SampleChoice::Shown));
        nuclide_->setCurrentIndex(nuclideIndex(lesson.nuclide.value_or(model::Nuclides[0].id)));
    }
    position_->setValue(lesson.position.value_or(lab::StartPosition));
    time_->setCurrentIndex(lesson.timeOption.value_or(lab::MeasurementState{}.timeOption));
    // findData compares upper and lower case, hence toLower. An unknown page falls back to row 0,
    // no page.
    page_->setCurrentIndex(std::max(0, page_->findData(lesson.page.toLower())));
    colours_->setCurrentIndex(colours_->findData(colourProfileId(lesson.colours.value_or(ColourProfile::Classic))));
    sound_->setChecked(lesson.sound.value_or(false));
    apparatus_->setCurrentIndex(apparatus_->findData(apparatusId(lesson.apparatus.value_or(lab::ApparatusKind::Ideal))));
    seed_->setText(QString::fromStdString(lesson.seed.value_or(std::string())));
    const LessonLocks locks = lesson.locks.value_or(LessonLocks{});
    for (std::size_t i = 0; i < locks_.size(); ++i)
        locks_[i]->setChecked(isLocked(locks, LockIds[i]));
    const HiddenParts hidden = lesson.hidden.value_or(HiddenParts{});
    for (std::size_t i = 0; i < hidden_.size(); ++i)
        hidden_[i]->setChecked(hidden.*HiddenPartIds[i].part);
    check_->setCurrentIndex(check_->findData(checkTriesId(lesson.check.value_or(lab::DefaultCheckTries))));
    showing_ = false;
    makeLink();
}

// Reads the widgets into a new lesson and changes nothing itself. For a drawn sample it takes
// drawn_, so makeLink has to draw before it calls this.
LessonSettings LessonPage::chosen() const
{
    LessonSettings l;
    l.language = language_->currentData().toString();
    const std::string id = nuclide_->currentData().toString().toStdString();
    // Only one of nuclide and hiddenNuclide is set, which is how showLesson later tells a named
    // sample from an unknown one.
    switch (SampleChoice(sampleKind_->currentData().toInt())) {
    case SampleChoice::Shown:
        l.nuclide = id;
        break;
    case SampleChoice::Unknown:
        l.hiddenNuclide = id;
        break;
    case SampleChoice::Drawn:
        l.hiddenNuclide = drawn_;
        break;
    }
    l.position = position_->value();
    l.timeOption = time_->currentData().toInt();
    l.page = page_->currentData().toString();
    l.colours = colourProfileById(colours_->currentData().toString());
    l.sound = sound_->isChecked();
    l.apparatus = apparatus_->currentIndex() == 1 ? lab::ApparatusKind::Real : lab::ApparatusKind::Ideal;
    // A seed goes into the lesson only if lab::validClassSeed accepts it. Otherwise l.seed stays
    // unset, and makeLink takes that as the sign to colour the text red.
    if (const QString seed = seed_->text().trimmed(); !seed.isEmpty() && lab::validClassSeed(seed.toStdString()))
        l.seed = seed.toStdString();
    LessonLocks locks;
    for (std::size_t i = 0; i < locks_.size(); ++i)
        if (locks_[i]->isChecked()) {
            // Each entry of LockIds points to a member of one of two structs. A null lab pointer
            // means that the lock is in locks.shown, so an entry must have at least one of the two
            // set.
            if (LockIds[i].lab)
                locks.lab.*LockIds[i].lab = true;
            else
                locks.shown.*LockIds[i].shown = true;
        }
    // With no box ticked the locks stay unset rather than set to nothing locked; showLesson shows
    // both alike. The hidden parts below are treated the same way.
    if (locks != LessonLocks{})
        l.locks = locks;
    HiddenParts hidden;
    for (std::size_t i = 0; i < hidden_.size(); ++i)
        hidden.*HiddenPartIds[i].part = hidden_[i]->isChecked();
    if (hidden != HiddenParts{})
        l.hidden = hidden;
    // Written only where it differs from the default.
    LessonSettings tries;
    // readCheck turns the item's id back into a value, and the spare lesson only holds its result.
    // If it sets nothing, tries.check is empty and differs from the default, but copying it leaves
    // l.check unset.
    readCheck(check_->currentData().toString(), tries);
    if (tries.check != lab::DefaultCheckTries)
        l.check = tries.check;
    return l;
}

// The program's address as typed, without outer blanks and without everything from the first "?"
// on: "seite/?a=1" gives "seite/". makeLink can then add its own "?" without doubling it. The
// result is empty when nothing is typed.
QString LessonPage::baseAddress() const
{
    QString base = address_->text().trimmed();
    // An address copied with a lesson's query keeps only the program's part.
    if (const qsizetype query = base.indexOf(QLatin1Char('?')); query >= 0)
        base.truncate(query);
    return base;
}

// Brings lesson_, link_, code_ and the widgets that show them up to date in one go. The steps
// depend on each other: the draw fills drawn_ for chosen, the query needs the lesson, and the code
// needs the link. With a drawn sample each call draws again, so changing any other choice can also
// change the nuclide.
void LessonPage::makeLink()
{
    if (SampleChoice(sampleKind_->currentData().toInt()) == SampleChoice::Drawn)
        drawn_ = model::Nuclides[std::size_t(QRandomGenerator::global()->bounded(int(model::Nuclides.size())))].id;
    enableChoices();
    lesson_ = chosen();
    link_ = baseAddress() + QLatin1Char('?') + lessonQuery(lesson_);
    code_ = qrModules(link_);
    linkText_->setText(link_);
    // Setting the text leaves the cursor at the end; moving it to the front shows the start of a
    // link too long for the field.
    linkText_->setCursorPosition(0);
    // On the page as large as its place allows; "QR-Code groß zeigen" and
    // the saved picture give it at full size.
    const int modules = code_.size + 2 * QuietModules;
    // A whole number of pixels per module keeps the modules equally wide. With 65 modules across,
    // margin included, 300 / 65 gives 4 pixels and a picture of 260, if MinPixelsPerModule allows
    // 4. With 200 across the division gives 1, which is raised to 2, so the picture grows to 400.
    codePicture_->setPixmap(QPixmap::fromImage(qrImage(code_, std::clamp(300 / std::max(modules, 1), 2, MinPixelsPerModule))));
    // A code without the program's address opens nothing: the address first.
    const bool whole = !baseAddress().isEmpty();
    // Only the buttons that hand out the link or its code wait for the address. The session file
    // and the one file are made from lesson_ and don't need it.
    for (QPushButton *b : {copy_, showCode_, saveCode_, saveHandout_, printHandout_})
        b->setEnabled(whole);
    codePicture_->setEnabled(whole);
    // Red means that something is typed but chosen did not take it as a seed. An empty field is a
    // valid choice and keeps the normal colour.
    seed_->setStyleSheet(seed_->text().trimmed().isEmpty() || lesson_.seed ? QString()
                                                                            : QStringLiteral("color: #c00000"));
}

// Greys out what has no meaning for the chosen kind of sample: the nuclide when it is drawn, the
// self-check when the sample is named. The greyed boxes keep their values, so they are still there
// when the teacher switches back.
void LessonPage::enableChoices()
{
    const SampleChoice sample = SampleChoice(sampleKind_->currentData().toInt());
    nuclide_->setEnabled(sample != SampleChoice::Drawn);
    // The self-check is of an unknown sample.
    check_->setEnabled(sample != SampleChoice::Shown);
}

void LessonPage::copyLink()
{
    QGuiApplication::clipboard()->setText(link_);
}

void LessonPage::saveCode()
{
    if (!actions_.save)
        return;
    // The function handed to save owns a copy of the code, so it doesn't depend on the page or on
    // a link made later.
    const QrModules code = code_;
    actions_.save(tr("QR-Code speichern"), tr("QR-Code.png", "file name"),
                  {tr("PNG-Bild (*.png)"), tr("SVG-Grafik (*.svg)")}, [code](const QString &path) {
                      // The path's ending picks the format, in upper or lower case: "a.SVG" gives
                      // SVG, and any other ending, or none, gives PNG.
                      return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive) ? qrSvg(code) : qrPng(code);
                  });
}

void LessonPage::saveHandout()
{
    if (!actions_.save)
        return;
    // The handout is put together now, from the lesson and link at the click; the PDF itself is
    // made only when the function is called for its bytes.
    const Handout h = handout();
    actions_.save(tr("Handzettel speichern"), tr("Handzettel.pdf", "file name"), {tr("PDF-Dokument (*.pdf)")},
                  [h](const QString &) { return handoutPdf(h); });
}

// Paints the handout straight onto the chosen printer. In a build without print support it saves
// the PDF instead.
void LessonPage::printHandout()
{
#ifdef BETA_HAVE_PRINT
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(tr("Handzettel"));
    // A missing callback and a cancelled choice both end here without a message; only a printer
    // that can't be started is reported.
    if (!actions_.choosePrinter || !actions_.choosePrinter(printer))
        return;
    // Declared after the printer so that it is destroyed first: the painter ends the print job
    // while the printer still exists.
    QPainter p;
    if (!p.begin(&printer)) {
        if (actions_.problem)
            actions_.problem(tr("Drucken"), tr("Der Drucker lässt sich nicht ansprechen."));
        return;
    }
    // The printable area in the printer's own pixels. Only its size is used, with the corner at
    // (0, 0), because a painter on a QPrinter starts at the corner of the printable area, not of
    // the sheet.
    paintHandout(p, QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
                 handout());
#else
    saveHandout();
#endif
}

void LessonPage::showCodeLarge()
{
    auto *large = new QDialog(this);
    large->setObjectName(QStringLiteral("lessonCodeLarge"));
    // The dialog deletes itself when closed. showFullScreen returns at once, so nothing here could
    // delete it afterwards, and without this each view would stay until the page goes.
    large->setAttribute(Qt::WA_DeleteOnClose);
    large->setWindowTitle(tr("QR-Code des Links"));
    // White and black are set here whatever the program's colours are, since scanners need a dark
    // code on a light ground.
    QPalette white = large->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    large->setPalette(white);
    large->setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(large);
    auto *picture = new QLabel(large);
    picture->setObjectName(QStringLiteral("lessonCodeLargePicture"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setAccessibleName(tr("QR-Code des Links"));
    auto *text = new QLabel(link_, large);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(picture, 1);
    layout->addWidget(text);
    // The largest whole number of pixels a module that fits the screen.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const int modules = code_.size + 2 * QuietModules;
    // The code is square, so the shorter side decides; 80 pixels of the height are kept for the
    // link below it. On 1920 × 1080 the room is 1000, and 65 modules across get 15 pixels each,
    // 975 in all. The lower limit of 2 can make the picture larger than a very small screen.
    const int room = std::min(screen.width(), screen.height() - 80);
    picture->setPixmap(QPixmap::fromImage(qrImage(code_, std::max(2, room / std::max(modules, 1)))));
    // The clicks and keys of the large view come to this page's eventFilter, which knows the
    // dialog by its object name; the two names must stay the same.
    large->installEventFilter(this);
    large->showFullScreen();
}

// Closes the large view on a released mouse button or a pressed key and swallows that event. The
// name test comes before the cast, as only showCodeLarge's dialog has this name. WA_DeleteOnClose
// deletes it later, not inside close(), so the object outlives this call. Other events go on to
// QDialog.
bool LessonPage::eventFilter(QObject *watched, QEvent *e)
{
    if (watched->objectName() == QLatin1String("lessonCodeLarge")
        && (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::KeyPress)) {
        static_cast<QWidget *>(watched)->close();
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void LessonPage::saveSession()
{
    if (!actions_.save || !actions_.sessionBytes)
        return;
    // The bytes are made before save is called, so the file holds the lesson as it was at the
    // click, and the function given to save just returns them whatever the path.
    const QByteArray bytes = actions_.sessionBytes(lesson_);
    actions_.save(tr("Sitzungsdatei speichern"), tr("Unterrichtsstunde.betaspek", "file name"),
                  {tr("Sitzungen (*.betaspek)")}, [bytes](const QString &) { return bytes; });
}

} // namespace lesson

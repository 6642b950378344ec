#pragma once

#include "controls.h"
#include "counter.h"
#include "raster.h"
#include "series.h"
#include "spectrum.h"
#include "trajectories.h"

#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <random>

namespace pages {
class InfoPage;
class DataPage;
class SeriesPage;
}

// The main window. Controls are created from the table in
// unit1_controls.cpp and are public, like the fields of a form, so the
// handlers and the tests reach them by name.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Shared state of the experiment and the off-screen picture.
    model::ExperimentState State;
    // Every measurement that ran to its end, for the "Messreihe" page.
    model::MeasurementSeries Series;
    picture::Raster TrackBitmap{picture::PictureSize, picture::PictureSize};

    // Apparatus area
    Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr, *Shape5 = nullptr,
          *Shape6 = nullptr, *Shape7 = nullptr, *Shape8 = nullptr, *Shape9 = nullptr, *Shape10 = nullptr,
          *Shape11 = nullptr, *Shape12 = nullptr, *Shape13 = nullptr, *Shape14 = nullptr, *Shape15 = nullptr,
          *Shape16 = nullptr, *Shape17 = nullptr, *Shape18 = nullptr, *Shape19 = nullptr;
    Label *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
          *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr, *Image5 = nullptr,
          *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr, *Image9 = nullptr, *Image12 = nullptr,
          *Image13 = nullptr;
    PaintBox *PaintBox1 = nullptr;
    Panel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr,
          *Panel6 = nullptr, *Panel7 = nullptr;
    Edit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit6 = nullptr;
    Button *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
           *Button6 = nullptr, *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr;
    RadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr,
                *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr,
                *RadioButton10 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr,
                *RadioButton13 = nullptr, *RadioButton14 = nullptr;
    ProgressBar *ProgressBar1 = nullptr;
    ScrollBar *ScrollBar1 = nullptr;
    QTimer *Timer1 = nullptr;
    // The page contents, drawn by the program; null until first shown (the
    // accessors below create them).
    pages::InfoPage *Image10 = nullptr;
    pages::DataPage *Image11 = nullptr;
    pages::SeriesPage *SeriesPage1 = nullptr;
    pages::InfoPage *infoPage();
    pages::DataPage *dataPage();
    pages::SeriesPage *seriesPage();

    // Handlers
    void FormCreate();
    void FormActivate();
    void PaintBox1Paint(QPainter &canvas);
    void ScrollBar1Change();
    void Button1Click();
    void Button7Click();
    void Timer1Timer();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void RadioButton11Click();
    void RadioButton12Click();
    void RadioButton13Click();
    void RadioButton14Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button8Click();
    void Button9Click();

    // Routines
    void ApplyMeasuringTime();
    void LoadNuclideParameters();
    void DrawTrajectories();
    void ComputeDetectorRate();
    void CountPulses(int rate);
    void ResetForNuclide();

    // The pulse trials draw from this generator; tests seed it to fix results.
    void seedRandom(std::uint32_t seed) { random_.seed(seed); }
    bool activated() const { return activated_; }

    // The colour of the counter tube when electrons reach it, and when not.
    static QColor tubeColour(bool hit);

protected:
    bool event(QEvent *e) override;

private:
    void createControls();
    void connectHandlers();
    void selectNuclide(int radioButton);
    void recordMeasurement();

    picture::Raster background_{picture::PictureSize, picture::PictureSize};
    model::PulseEngine random_;
    bool activated_ = false;
    // Start, Reset and a nuclide change each begin or end a measurement; a
    // tick records its measurement only if none of them ran meanwhile.
    unsigned measurement_ = 0;
    int startPosition_ = 0;
};

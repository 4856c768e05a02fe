// The main window: construction, layout, painting, keys and dragging.

#include "PlayerDlg.h"

#include "MprisService.h"
#include "map/DlgMap.h"
#include "skin/BitmapSlider.h"
#include "skin/Layout.h"
#include "skin/PngButton.h"
#include "skin/ResourceImage.h"
#include "skin/SkinListCtrl.h"
#include "widgets/DlgVideoView.h"
#include "widgets/SpeedDash.h"
#include "widgets/VehicleControlsView.h"
#include "widgets/WaveFormCtrl.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QWindow>
#include <cmath>

namespace {

// The one colour for static words: the idle hint, StaticText labels and the volume caption.
const QColor kStaticText(130, 149, 179);

// Control 1000: the idle picture over the main view until the first recording
// opens, with what to do first in the user's language.
class IdlePicture : public QWidget {
public:
    // Keeps a reference to the image, not a copy. The image must outlive the widget, as
    // images_.idle does for the window.
    IdlePicture(QWidget* parent, const QImage& picture) : QWidget(parent), picture_(picture)
    {
        // Presses on the picture stop here, so they never start a window drag.
        setAttribute(Qt::WA_NoMousePropagation);
        setAccessibleName(CPlayerDlg::tr("Front camera"));
        setAccessibleDescription(Hint());
    }

    static QString Hint() { return CPlayerDlg::tr("Import a folder, then double-click a recording"); }
    static QFont HintFont()
    {
        QFont font("Liberation Sans");
        font.setPixelSize(14);
        return font;
    }
    // A fixed band across the picture's width, in the widget's own coordinates.
    static QRect HintRect() { return QRect(0, 232, 680, 24); }

protected:
    // Black first, so any part of the widget beyond the picture stays black. The hint is then
    // drawn over the image.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawImage(0, 0, picture_);
        p.setFont(HintFont());
        p.setPen(kStaticText);
        p.drawText(HintRect(), Qt::AlignCenter, Hint());
    }

private:
    const QImage& picture_;
};

// Words on the skin: drawn over it, not taking its presses (the title drags the window).
QLabel* SkinText(QWidget* parent, const QString& text, QRect rect, int pixels, QColor colour)
{
    // The window owns the label through its parent. Presses pass through to the window beneath, so
    // text on the title bar still drags.
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    label->setStyleSheet(QString("background: transparent; color: %1;").arg(colour.name()));
    return label;
}

// The opposite of SkinText: it paints its own background and keeps presses for itself.
QLabel* StaticText(QWidget* parent, const QString& text, QRect rect, Qt::Alignment alignment, QColor back)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setAlignment(alignment);
    label->setAttribute(Qt::WA_NoMousePropagation);  // a press on a control never drags
    label->setAutoFillBackground(true);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, kStaticText);
    colours.setColor(QPalette::Window, back);
    label->setPalette(colours);
    return label;
}

}  // namespace

// The order matters. The images load first because buttons and the idle picture keep pointers to
// them. CreateControls makes the widgets that InitDialog connects. The saved settings are applied
// last, so SetSpeedUnit finds the waveform, lists and map already built.
CPlayerDlg::CPlayerDlg(QWidget* parent) : QDialog(parent, Qt::Window | Qt::FramelessWindowHint)
{
    LoadResourceImage(150, "PNG", images_.skin);
    LoadResourceImage(168, "JPG", images_.idle);
    LoadResourceImage(169, "BMP", images_.compassNeedle);
    LoadResourceImage(174, "PNG", images_.mphFace);
    setWindowTitle(tr("Player"));
    QImage icon;
    // The icon is set only when its resource loads; otherwise the platform default stays.
    if (LoadResourceImage(128, "PNG", icon))
        setWindowIcon(QIcon(QPixmap::fromImage(icon)));
    setFixedSize(Layout::kSkinWidth, Layout::kSkinHeight);
    // paintEvent covers the whole window with the skin, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    CreateControls();
    InitDialog();
    RouteKeys();
    mpris_ = new MprisService(this);
    // What the last session left.
    volume_.level = settings_.Volume();
    captureFolder_ = settings_.CaptureFolder();
    // The Cycle button's handler runs only when the saved setting and the session's mode differ,
    // so the two end up agreeing.
    if ((settings_.CycleMode() != 0) != session_.CycleMode())
        OnBnClickedCycle();
    // Only mph needs a call; km/h is what a new window shows.
    if (settings_.SpeedInMph())
        SetSpeedUnit(SpeedDash::SpeedUnit::Mph);
    speedColours_ = settings_.RouteSpeedColours();
}

// The controllers stop and wait for their work as they go.
CPlayerDlg::~CPlayerDlg()
{
    session_.Recordings().SetView(nullptr);  // the list view goes first; the nodes need no view to die
    // Stopped so its timeout cannot draw needles while the window is being torn down.
    needleTimer_.stop();
}

// Closing ends a long import, the events' search, a clip and a repair.
void CPlayerDlg::done(int result)
{
    // Close emits closing, and the handlers in ConnectFeatures cancel the import and the events'
    // search, and wait for clip and repair work. This happens before the dialog finishes.
    session_.Close();
    QDialog::done(result);
}

void CPlayerDlg::CreateControls()
{
    using namespace Layout;
    // The map is later created as a child of this label, which shows "Loading..." until then.
    mapPlaceholder_ = StaticText(this, tr("Loading..."), kMap.Rect(), Qt::AlignCenter, Qt::black);
    titleText_ = SkinText(this, windowTitle(), QRect(28, 1, 200, 29), 13, QColor(200, 212, 230));
    volume_.text = SkinText(this, tr("VOLUME"), QRect(22, kPlay.Rect().top() - 4, 120, 14), 9, kStaticText);
    listView_ = new CSkinListCtrl(this);
    listView_->setGeometry(kList.Rect());
    // A long import's progress, over the foot of the list.
    const QRect list = kList.Rect();
    // The label's 22 rows end on the list's last row: with a list bottom of 400, it covers 379 to
    // 400.
    importProgress_ = StaticText(this, "", QRect(list.left(), list.bottom() - 21, list.width(), 22), Qt::AlignCenter,
                                 QColor(32, 32, 32));
    // The style sheet overrides the palette StaticText set, making the band light and slightly
    // translucent.
    importProgress_->setStyleSheet("background: rgba(224, 234, 244, 230); color: rgb(32, 32, 32);");
    importProgress_->hide();
    // The events list shares the recordings list's rectangle; only one of the two is meant to show
    // at a time.
    eventsView_ = new CSkinListCtrl(this);
    eventsView_->setGeometry(kList.Rect());
    eventsProgress_ = StaticText(this, "", importProgress_->geometry(), Qt::AlignCenter, QColor(32, 32, 32));
    eventsProgress_->setStyleSheet(importProgress_->styleSheet());
    eventsProgress_->hide();
    const QRect video = kVideo.Rect();
    // Starts 90 px in from each side and 40 px in from top and bottom of the video area.
    keyHelp_ = StaticText(this, KeyHelpText(), video.adjusted(90, 40, -90, -40), Qt::AlignCenter, QColor(0, 0, 0));
    keyHelp_->setStyleSheet("background: rgba(16, 22, 30, 235); color: rgb(214, 224, 236); font-size: 13px;");
    // A language with longer words or taller letters widens the box, within the picture.
    keyHelp_->ensurePolished();
    // Takes the larger of the inset size and the text's size plus 24 by 16 of padding, capped at
    // the video size. With an inset of 460 by 280 and a size hint of 500 by 300, the box is 524 by
    // 316.
    QRect help(QPoint(), keyHelp_->size().expandedTo(keyHelp_->sizeHint() + QSize(24, 16)).boundedTo(video.size()));
    help.moveCenter(video.center());
    keyHelp_->setGeometry(help);
    keyHelp_->hide();
    // 52 px wide near the video's top right corner, ending 9 px in from its right edge.
    rateText_ = StaticText(this, "", QRect(video.right() - 60, video.top() + 8, 52, 24), Qt::AlignCenter, QColor(0, 0, 0));
    rateText_->setStyleSheet("background: rgba(16, 22, 30, 200); color: rgb(255, 255, 255); font-weight: bold;");
    rateText_->hide();
    waveform_ = new CWaveFormCtrl(this);
    waveform_->setGeometry(kWaveform.Rect());
    waveform_->SetTrack(&session_.Track());
    seekBar_ = new CBitmapSlider(this, kSeekBar.id);
    seekBar_->setGeometry(kSeekBar.Rect());
    seekBar_->installEventFilter(this);  // a press on the bar pauses the pair first
    speedText_ = StaticText(this, "0Km/H", kSpeedText.Rect(), Qt::AlignRight | Qt::AlignVCenter, QColor(32, 32, 32));
    // Ten 2 by 11 bars at the layout's positions. Their unlit pixmap is set in InitDialog.
    for (int k = 0; k < 10; ++k) {
        volume_.bars[static_cast<std::size_t>(k)] =
            StaticText(this, QString(), QRect(Layout::VolumeBar(k).Rect().topLeft(), QSize(2, 11)), Qt::AlignLeft, Qt::black);
    }
    CreateButtons();
}

// The id gives both the button's place in the layout and the key Button() looks it up by. With
// onSkin the button keeps a pointer to the skin image. A handler, if given, is a member function
// called on each click.
CPngButton* CPlayerDlg::MakeButton(int id, int png, bool onSkin, void (CPlayerDlg::*handler)())
{
    auto* button = new CPngButton(this, id);
    button->setGeometry(Layout::ButtonRect(id));
    if (onSkin)
        button->SetBackground(&images_.skin);
    button->LoadImage(png);
    if (handler)
        connect(button, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    buttons_.push_back(button);
    return button;
}

void CPlayerDlg::CreateButtons()
{
    // Minimize and close use QWidget and QDialog slots rather than members of this class, so they
    // get no handler here.
    MakeButton(1024, 165, false, nullptr);
    MakeButton(1025, 163, false, nullptr);
    connect(Button(1024), &QAbstractButton::clicked, this, &QWidget::showMinimized);
    connect(Button(1025), &QAbstractButton::clicked, this, &QDialog::reject);
    MakeButton(1005, 164, true, &CPlayerDlg::OnBnClickedImport);
    MakeButton(1007, 162, true, &CPlayerDlg::OnBnClickedClear);
    MakeButton(1026, 160, true, &CPlayerDlg::OnBnClickedVolumeDown);
    MakeButton(1027, 159, true, &CPlayerDlg::OnBnClickedVolumeUp);
    MakeButton(1018, 149, true, &CPlayerDlg::OnBnClickedCycle);
    MakeButton(1010, 153, true, &CPlayerDlg::OnBnClickedPrev);
    MakeButton(1008, 152, true, &CPlayerDlg::OnBnClickedPlay);
    MakeButton(1009, 155, true, &CPlayerDlg::OnBnClickedStop);
    MakeButton(1011, 151, true, &CPlayerDlg::OnBnClickedNext);
    MakeButton(1012, 158, true, &CPlayerDlg::OnBnClickedPrint);
    MakeButton(1013, 161, true, &CPlayerDlg::OnBnClickedCapture);
    MakeButton(1043, 173, true, &CPlayerDlg::OnBnClickedVideo);
    Button(1005)->SetLabel(tr("Import"));
    Button(1007)->SetLabel(tr("Clear"));
    Button(1043)->SetLabel(tr("Video"));
    // Must follow the SetLabel calls, since the new positions depend on the widths the labels
    // give.
    PlaceLabelledButtons();
    MakeButton(1039, 172, true, &CPlayerDlg::OnBnClickedSwap);
    Button(1008)->setText(tr("Play"));
    // Both volume buttons start disabled.
    Button(1026)->setEnabled(false);
    Button(1027)->setEnabled(false);
}

// Import and Clear from the left of the list's header, Video/List at its
// right: a longer word widens its button, and Import pushes Clear along.
void CPlayerDlg::PlaceLabelledButtons()
{
    CPngButton *import = Button(1005), *clear = Button(1007), *video = Button(1043);
    const QRect home = Layout::ButtonRect(1043);
    // The gap the layout puts between Import and Clear. Clear then keeps that gap after Import's
    // actual right edge, however wide its label made it.
    const int gap = Layout::ButtonRect(1007).left() - Layout::ButtonRect(1005).left() - import->StateWidth();
    clear->move(import->geometry().right() + 1 + gap, clear->y());
    // Keeps the right edge fixed where the unlabelled image would end. A button 20 px wider than
    // its StateWidth moves 20 px left of its home.
    video->move(home.left() + video->StateWidth() - video->width(), video->y());
}

CPngButton* CPlayerDlg::Button(int id) const
{
    // A linear search that returns null for an id no button has.
    for (CPngButton* b : buttons_)
        if (b->ControlId() == id)
            return b;
    return nullptr;
}

// Makes one view per player. Camera 0's view is the main one in the video area and camera 1's is
// the second view. All start hidden apart from the main view. The idle picture is raised above the
// main view, and the map lives inside its placeholder label.
void CPlayerDlg::CreateViews()
{
    const QRect video = Layout::kVideo.Rect();
    for (std::size_t camera = 0; camera < views_.size(); ++camera) {
        auto* view = new CDlgVideoView(this);
        view->SetPlayer(&session_.Cameras().Player(camera));
        // A click on a small view makes its camera the large one.
        view->installEventFilter(this);
        view->setAttribute(Qt::WA_NoMousePropagation);  // presses on the pictures never drag
        view->hide();
        views_[camera] = view;
    }
    controlsView_ = new CVehicleControlsView(this);
    mainView_ = views_[0];
    secondView_ = views_[1];
    mainView_->setGeometry(video);
    mainView_->show();
    secondView_->setGeometry(Layout::SecondViewRect());
    waveform_->setAttribute(Qt::WA_NoMousePropagation);
    // Control 1000 lies over the main view until the first recording is opened.
    idlePlaceholder_ = new IdlePicture(this, images_.idle);
    idlePlaceholder_->setGeometry(video);
    idlePlaceholder_->installEventFilter(this);
    idlePlaceholder_->raise();
    mapView_ = new CDlgMap(mapPlaceholder_);
    connect(mapView_, &CDlgMap::routeClicked, this, &CPlayerDlg::SeekToRoutePoint);
    // What was opened before the page was ready goes to it now.
    connect(mapView_, &CDlgMap::pageReady, this, [this] {
        mapView_->SetSpeedInMph(speedUnit_ == SpeedDash::SpeedUnit::Mph);
        mapView_->SetSpeedColours(speedColours_);
        if (session_.Playing()) {
            SendRoute();
            session_.ReadDrive();
        }
        ShowDriveEvents();
    });
}

void CPlayerDlg::InitDialog()
{
    // Once a second, both needles are drawn again from their stored values.
    connect(&needleTimer_, &QTimer::timeout, this, [this] {
        DrawSpeedNeedle(needles_.speed);
        DrawCompassNeedle(needles_.course);
    });
    needleTimer_.start(1000);
    // CreateViews must come before the list and panels are set up. ConnectFeatures comes after
    // them, because its connections take the progress labels and views made above.
    CreateViews();
    listView_->Init();
    listView_->SetColumns();
    session_.Recordings().SetView(listView_);
    CreateEventsPanel();
    CreateClipControls();
    CreateRepairControls();
    DescribeControls();
    connect(listView_, &CSkinListCtrl::rowDoubleClicked, this, [this](int row) {
        // A double-click that hits no row gives a negative row, which is ignored.
        if (row < 0)
            return;
        session_.Open(row);
    });
    ConnectFeatures();
    seekBar_->SetChannelBitmaps(129, 130, false, 0xFF000000, 0, 0);
    seekBar_->SetThumbBitmaps(131, 132, true, 0xFF000000, 0, 0);
    seekBar_->SetFocusRect(false, false);
    // The bar runs from 0 to 100.
    seekBar_->SetRange(0, 100, false);
    seekBar_->SetPos(0);
    seekBar_->SetMargins(0, -5, 0, 5);
    connect(seekBar_, &CBitmapSlider::sliderMoved, this, &CPlayerDlg::OnSliderMoved);
    QImage unlit;
    LoadResourceImage(157, "BMP", unlit);
    const QPixmap unlitBar = QPixmap::fromImage(unlit);
    // Every bar starts with the unlit pixmap.
    for (QLabel* bar : volume_.bars)
        bar->setPixmap(unlitBar);
    // The second view starts hidden until camerasOpened reports more than one camera.
    ShowSecondView(false);
}

void CPlayerDlg::ShowSecondView(bool show)
{
    // Only records the choice; PlaceViews then lays out the views from it.
    secondViewShown_ = show;
    PlaceViews();
}

// The Video/List button offers what its place does not show: the list
// while the small views are there, else the pictures (the grid leaves the
// list in its place).
void CPlayerDlg::ShowVideoSwitch(bool offersList)
{
    CPngButton* video = Button(1043);
    // Does nothing when the button is missing or already offers that choice, so the image is not
    // loaded again.
    if (!video || offersList == switchOffersList_)
        return;
    switchOffersList_ = offersList;
    video->LoadImage(offersList ? 171 : 173);
    video->SetLabel(offersList ? tr("List") : tr("Video"));
    PlaceLabelledButtons();
}

// The skin is drawn in full within the region being updated, because the window is opaque. The mph
// face goes over it, and the speed needle is drawn on every paint. The compass is turned only when
// the update touches its rectangle.
void CPlayerDlg::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(0, 0, images_.skin);
    if (speedUnit_ == SpeedDash::SpeedUnit::Mph)
        p.drawImage(SpeedDash::kDialFaceRect.topLeft(), images_.mphFace);
    // The needles: the speed line in red, the compass through its magenta mask.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 0, 0), 2));
    p.drawLine(SpeedDash::kCentre, SpeedDash::SpeedNeedleEnd(needles_.speed));
    if (event->region().intersects(SpeedDash::kCompassRect)) {
        // The turned needle depends only on the whole degrees: turn it once per change.
        const double degrees = std::trunc(needles_.course);
        if (images_.turnedNeedle.isNull() || images_.turnedNeedleDegrees != degrees) {
            images_.turnedNeedle = SpeedDash::CompassNeedle(images_.compassNeedle, needles_.course);
            images_.turnedNeedleDegrees = degrees;
        }
        p.drawImage(SpeedDash::kCompassRect.topLeft(), images_.turnedNeedle);
    }
}

void CPlayerDlg::keyPressEvent(QKeyEvent* event)
{
    // The keys' table and Escape's special cases come first.
    if (HandleKey(event))
        return;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Swallowed so QDialog's own Enter handling never acts on the window.
        event->accept();  // Enter never closes the window
        return;
    case Qt::Key_Escape:
        // Reached only when HandleKey left Escape alone. The reject ends in done, which closes the
        // session.
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Any uncovered point of the skin drags the caption-less window: the window
// manager moves it where it can (X11 and Wayland alike), else the window
// follows the pointer itself.
void CPlayerDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The window manager moves the window when it accepts; otherwise the window follows the
        // pointer in mouseMoveEvent.
        const bool systemMove = windowHandle() && windowHandle()->startSystemMove();
        drag_.active = !systemMove;
        // Pressing at (500,300) with the frame at (400,200) gives an offset of (100,100). A move
        // to (520,310) then puts the window at (420,210).
        drag_.offset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QDialog::mousePressEvent(event);
}

void CPlayerDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (drag_.active && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - drag_.offset);
    QDialog::mouseMoveEvent(event);
}

void CPlayerDlg::mouseReleaseEvent(QMouseEvent* event)
{
    // Any release ends a manual drag, whichever button it was.
    drag_.active = false;
    QDialog::mouseReleaseEvent(event);
}

// The window menu of a caption-less window: a right click on the skin.
void CPlayerDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.addAction(tr("About Player..."), this, &CPlayerDlg::ShowAbout);
    menu.addSeparator();
    for (const auto& [unit, text] : {std::pair{SpeedDash::SpeedUnit::Kmh, tr("Speed in km/h")},
                                     std::pair{SpeedDash::SpeedUnit::Mph, tr("Speed in mph")}}) {
        // Captured by copy under a new name, because C++17 lambdas cannot capture a structured
        // binding.
        QAction* action = menu.addAction(text, this, [this, unit = unit] { SetSpeedUnit(unit); });
        action->setCheckable(true);
        action->setChecked(speedUnit_ == unit);
    }
    menu.addSeparator();
    // The exports need an open recording, so they are greyed out otherwise.
    const bool loaded = session_.Playing();
    menu.addAction(tr("Export track…"), this, [this] { ExportTrack(false); })->setEnabled(loaded);
    menu.addAction(tr("Export drive's track…"), this, [this] { ExportTrack(true); })->setEnabled(loaded);
    // The action is checkable, so the slot receives its new checked state.
    QAction* colours = menu.addAction(tr("Route coloured by speed"), this, [this](bool on) { SetSpeedColours(on); });
    colours->setCheckable(true);
    colours->setChecked(speedColours_);
    menu.addSeparator();
    AddViewMenu(menu);
    menu.addSeparator();
    AddEventsMenu(menu);
    menu.addSeparator();
    AddClipMenu(menu);
    menu.addSeparator();
    menu.addAction(tr("Minimize"), this, &QWidget::showMinimized);
    menu.addAction(tr("Close"), this, &QDialog::reject);
    menu.exec(event->globalPos());
}

void CPlayerDlg::ShowAbout()
{
    // The version comes from the build's DUALDASH_VERSION macro.
    QMessageBox::about(this, tr("About Player"),
                       tr("<b>Player Version %1</b><br>DualDash plays the front and rear recordings of car video "
                          "recorders with their route, speed, course and G-sensor data.")
                           .arg(QStringLiteral(DUALDASH_VERSION)));
}

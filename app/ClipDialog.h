#pragma once
// What goes into a clip: the cameras and how they are put together, what is
// drawn in, the sound, the quality and size, and the file it goes to. The
// dialog starts from the choices made last time and says when the clip will
// be copied rather than encoded again.

#include "clips/Clip.h"

#include <QDialog>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class ClipDialog : public QDialog {
    Q_OBJECT
public:
    // A camera of the moment as the player shows it.
    struct CameraChoice {
        CameraPlace place;
        QString name;
    };
    // `proposal`: the clip's pieces, the last choices, the default output;
    // its speed unit is the player's, its swap the player's. `cameras`: a
    // moment of more than two cameras, in the order of the player's views
    // (the large one first), each offered with a tick; otherwise the front,
    // the rear or both.
    explicit ClipDialog(const ClipRequest& proposal, std::vector<CameraChoice> cameras = {}, QWidget* parent = nullptr);

    // The proposal with the choices as they stand and the output named.
    ClipRequest Request() const;
    // Whether the front, the rear or both were chosen (a piece has a rear
    // camera's file, and the moment no third camera): the choice to remember.
    bool HasRear() const { return hasRear_ && ticks_.empty(); }
    QLineEdit* OutputEdit() const { return output_; }
    QLabel* CopyNote() const { return copyNote_; }

    void accept() override;

private:
    QWidget* MakeCameras();
    void MakeCameraTicks(QWidget* box, QLayout* row);
    std::vector<CameraPlace> Ticked() const;
    QWidget* MakeOverlays();
    QWidget* MakeFilm();
    QWidget* MakeOutput();
    void ShowChoices(const ClipRequest& choices);
    void FollowChoices();
    void Browse();
    QString OutputPath() const;

    ClipRequest proposal_;
    bool hasRear_ = false;
    QButtonGroup* cameras_ = nullptr;
    std::vector<CameraChoice> offered_;
    std::vector<QCheckBox*> ticks_;  // one a camera offered, in its order
    QComboBox* layout_ = nullptr;
    QCheckBox* time_ = nullptr;
    QComboBox* zone_ = nullptr;
    QCheckBox* speedText_ = nullptr;
    QCheckBox* position_ = nullptr;
    QCheckBox* g_ = nullptr;
    QCheckBox* route_ = nullptr;
    QCheckBox* controls_ = nullptr;
    QCheckBox* sound_ = nullptr;
    QComboBox* quality_ = nullptr;
    QComboBox* size_ = nullptr;
    QComboBox* speed_ = nullptr;     // the film's pace
    QCheckBox* skipStops_ = nullptr;
    QLineEdit* output_ = nullptr;
    QLabel* copyNote_ = nullptr;
};

// The drive around the playing recording: its whole route on the map, and a
// click on that route seeking to the moment it shows, in whichever file.

#include "PlayerDlg.h"
#include "map/DlgMap.h"

void CPlayerDlg::ShowDrive(const QString& json)
{
    mapView_->ShowDrive(json);
    ShowClipMarks();  // a clip's marks in other files of the drive are placed now
    emit driveShown();
}

void CPlayerDlg::SetSpeedColours(bool on)
{
    speedColours_ = on;
    settings_.SetRouteSpeedColours(on);
    if (mapView_)
        mapView_->SetSpeedColours(on);
}

void CPlayerDlg::SeekToRoutePoint(int recording, int slot)
{
    const std::vector<std::string>& drive = session_.DriveShown();
    if (slot >= 0 && recording >= 0 && static_cast<std::size_t>(recording) < drive.size())
        session_.PlayAt(QString::fromStdString(drive[static_cast<std::size_t>(recording)]), slot / 10.0);
}

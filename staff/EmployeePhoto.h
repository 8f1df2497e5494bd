// The employee's picture on the personal-data window (edition 252): a file named by
// his alternative number in the installation's picture folder (CORVALT_PHOTOS), the
// first of .jpg, .png, .bmp found, scaled into the picture's box.
#pragma once

#include <QString>

#include <cstdint>

class QLabel;

namespace corvalt::staff::EmployeePhoto {

// The folder of the employees' pictures (the installation's CORVALT_PHOTOS).
QString Folder();

// Shows the picture of `marca` in `photo`, or leaves it empty: no alternative number,
// one with other characters than letters, digits, "_" and "-", no folder, no file.
// A file that is no picture and a failed read are logged.
void Show(QLabel& photo, int32_t marca);

}  // namespace corvalt::staff::EmployeePhoto

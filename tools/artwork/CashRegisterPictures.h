#pragma once
#include <QString>

// The pictures of the cash register exercise in Beeld: the till, the shopping picture, the empty
// cart, the groceries and the cardboard box.
bool writeCashRegisterPictures(const QString& beeld);

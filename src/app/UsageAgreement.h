#pragma once
#include <QString>

// The texts of the about page.
namespace UsageAgreement {
QString text();
QString contactEmail();
QString contactWebsite();
} // namespace UsageAgreement

#pragma once
// The user's decimal separator applied to number texts before they are
// converted: the keyword files always carry a point, the user may type a
// comma.  Only what the user types and sees goes through it.
#include <string>

class ConfiguracionRegional {
 public:
  // With the point as the regional separator every "," of the text becomes
  // "."; otherwise every "." becomes ",".  Nothing else changes (a thousands
  // separator is not recognised).  Always true.
  static bool adaptarSeparadorDecimal(std::string& texto);
};

#include "model/CondicionOperacion.h"

CondicionOperacion::CondicionOperacion(const std::string& n) : ObjetoBase(n) { tipo = TIPO; }

void CondicionOperacion::dameAtributoTexto(const std::string& a, std::string& v) {
  if (a == "Nombre") v = nombre;
  else if (a == "Condicion") v = condicion_;
  else if (a == "Tipo espacio") v = tipoEspacio_;
  else if (a == "NombreV") v = nombreV_;
  else if (a == "Condición CTE") v = condicionCTE_;
  else if (a == "Horario Infiltración") v = horarioInfiltracion_;
}

void CondicionOperacion::dameAtributoReal(const std::string& a, float& v) {
  if (a == "Horas Iluminación") v = horasIluminacion_;
  else if (a == "Área") v = area_;
  else if (a == "Caudal") v = caudal_;
}

void CondicionOperacion::ponAtributoTexto(const std::string& a, const std::string& v) {
  if (a == "Condicion") condicion_ = v;
  else if (a == "Tipo espacio") tipoEspacio_ = v;
  else if (a == "NombreV") nombreV_ = v;
  else if (a == "Condición CTE") condicionCTE_ = v;
  else if (a == "Horario Infiltración") horarioInfiltracion_ = v;
}

void CondicionOperacion::ponAtributoReal(const std::string& a, float v) {
  if (a == "Horas Iluminación") horasIluminacion_ = v;
  else if (a == "Área") area_ = v;
  else if (a == "Caudal") caudal_ = v;
}

#include "model/building/Fecha.h"

namespace {
constexpr int kDias[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
}  // namespace

int Fecha::diasDelMes(int mes) { return mes >= 1 && mes <= 12 ? kDias[mes - 1] : 0; }

bool Fecha::esValida(const Fecha& f) {
  if (f.mes < 1 || f.mes > 12) return false;
  const int primero = f.mes == 1 ? 14 : 1;
  return f.dia >= primero && f.dia <= diasDelMes(f.mes);
}

void Fecha::llenarMeses(std::vector<std::string>& lista) {
  for (const char* m : {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto",
                        "Septiembre", "Octubre", "Noviembre", "Diciembre"})
    lista.push_back(m);
}

void Fecha::restarDias(const Fecha& f, int n, int& dia, int& mes) {
  if (f.mes < 1 || f.mes > 12) return;
  if (f.mes == 1 || n < f.dia) {
    dia = f.dia - n;
    mes = f.mes;
  } else {
    mes = f.mes - 1;
    dia = f.dia - n + diasDelMes(mes);
  }
}

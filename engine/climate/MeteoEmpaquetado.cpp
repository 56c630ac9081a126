// The reader of packed binary weather files.
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/climate/MeteoEmpaquetado.h"

#include "engine/base/ParadaMotor.h"
#include "platform/Ficheros.h"

namespace motor {

namespace {

constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Builds the word from its lowest byte up, whatever the byte order of the machine: 01 02 00 00
// gives 1 + 2 x 256 = 513. Without the cast to unsigned char, bytes above 127 could spread their
// sign into the higher ones. pos + 3 must lie inside b.
std::int32_t entero(const std::string& b, std::size_t pos) {
  const auto u = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(b[pos + i])); };
  return std::int32_t(u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24));
}

// Copies the bits with memcpy because reading an integer through a float pointer is undefined in
// C++.
float real(const std::string& b, std::size_t pos) {
  const std::uint32_t bits = std::uint32_t(entero(b, pos));
  float f;
  static_assert(sizeof f == sizeof bits);
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

}  // namespace

// Each word holds several fields side by side. With w1 = 9803167 the quotient by 65536 is 149, a
// pressure of 15 + 0.1 x 149 = 29.9; the next byte, 149, gives a wet bulb of 50 and the lowest,
// 159, a dry bulb of 60. Division truncates towards zero, so shifts and masks would give other
// values for a negative word.
std::array<float, 14> MeteoEmpaquetado::desempaquetar(int w1, int w2, int w3, int w4) {
  // Integer divisions of the signed words, as the format is published.
  const int n[14] = {(w1 % 65536) / 256, w1 % 256,       w1 / 65536,   (w2 % 1024) / 64,
                     (w2 % 64) / 32,     (w2 % 32) / 16, w2 % 16,      w3 / 128,
                     w3 % 128,           w4 / 2048,      w2 / 1048576, (w2 % 1048576) / 1024,
                     (w4 % 2048) / 128,  w4 % 128};
  static constexpr float desplazamiento[14] = {-99, -99, 15, 0, 0, 0, 0, 0, 0.02f, -30, 0, 0, 0, 0};
  static constexpr float escala[14] = {1, 1, 0.1f, 1, 1, 1, 1, 0.0001f, 0.001f, 0.5f, 1, 1, 1, 1};
  std::array<float, 14> v{};
  for (int k = 0; k < 14; ++k) v[k] = desplazamiento[k] + escala[k] * float(n[k]);
  return v;
}

void leerMeteoEmpaquetado(const std::string& ruta, MeteoEmpaquetado& s) {
  std::string b;
  if (!plataforma::leerBytes(ruta, b)) parar(3, "No se puede leer el fichero meteorológico " + ruta);
  // An incomplete record at the end is not counted. Passing this check keeps the offsets below
  // inside b, since the furthest data word ends at byte 6204 of its record.
  const std::size_t registros = b.size() / MeteoEmpaquetado::kBytesRegistro;
  if (registros < std::size_t(MeteoEmpaquetado::kRegistros))
    parar(3, "Fichero meteorológico incompleto: " + ruta + ", tiene " + std::to_string(registros) +
                 " registros de " + std::to_string(MeteoEmpaquetado::kRegistros));
  const auto base = [](int r) { return std::size_t(r) * MeteoEmpaquetado::kBytesRegistro; };

  for (int m = 0; m < 12; ++m) s.temperaturaTerreno[m] = real(b, base(2 * m) + 52);
  const std::size_t ultimo = base(22);
  s.latitud = real(b, ultimo + 28);
  s.longitud = real(b, ultimo + 32);
  s.zonaHoraria = float(entero(b, ultimo + 36));

  const int n = MeteoEmpaquetado::kHoras;
  for (auto* v :
       {&s.dia, &s.hora, &s.tSeca, &s.tHumeda, &s.radiacionDirectaNormal, &s.radiacionTotalHorizontal,
        &s.humedadAbsoluta, &s.nubosidad, &s.presion, &s.velocidadViento, &s.direccionViento})
    v->assign(n, 0.0f);
  s.mes.assign(n, 0);

  int i = 0;
  for (int mes = 1; mes <= 12; ++mes)
    for (int dia = 1; dia <= kDiasMes[mes - 1]; ++dia)
      for (int hora = 1; hora <= 24; ++hora, ++i) {
        // Days 1 to 16 lie in the month's first record, the rest in the second: 20 March gives 2 x
        // 2 + 19 / 16 = 5.
        const int registro = 2 * (mes - 1) + (dia - 1) / 16;
        // Data start 60 bytes into the record, with 96 words a day and 4 an hour. Hour 5 of 20
        // March starts at word 96 x 3 + 4 x 4 = 304, byte 60 + 1216 = 1276.
        const std::size_t datos =
            base(registro) + 60 + 4 * std::size_t(96 * ((dia - 1) % 16) + 4 * (hora - 1));
        const auto v = MeteoEmpaquetado::desempaquetar(entero(b, datos), entero(b, datos + 4),
                                                       entero(b, datos + 8), entero(b, datos + 12));
        s.mes[i] = mes;
        s.dia[i] = float(dia);
        s.hora[i] = float(hora);
        s.tSeca[i] = v[1];
        s.tHumeda[i] = v[0];
        s.radiacionDirectaNormal[i] = v[11];
        s.radiacionTotalHorizontal[i] = v[10];
        s.humedadAbsoluta[i] = v[7];
        s.nubosidad[i] = v[3];
        s.presion[i] = v[2];
        s.velocidadViento[i] = v[13];
        s.direccionViento[i] = float(int(v[6] + 0.01f));
      }
}

}  // namespace motor

// Interior solar distribution of a zone: the traced method over the year
// with its two result files, and the approximate method from the seasonal
// window irradiance.
#include <algorithm>
#include <cmath>

#include "engine/solar/Excitacion.h"
#include "engine/input/Directorios.h"
#include "engine/input/Global2.h"
#include "engine/climate/Meteorologia.h"
#include "engine/solar/PropRad.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/solar/Radiacion.h"
#include "engine/solar/Recinto.h"
#include "engine/solar/RecintosEdificio.h"
#include "engine/geometry/Superficie.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

namespace motor {

namespace {

constexpr float kLuxPorWm2 = 112.0304955f;

bool horaInvierno(int t) { return t <= 1415 || t >= 8016; }
bool horaVerano(int t) { return t >= 3624 && t <= 6551; }

int cuenta(const Recinto* r) { return r ? int(r->superficies.size()) : 0; }

Superficie* superficie(const Recinto* r, int i) {
  return r && i >= 0 && i < int(r->superficies.size()) ? r->superficies[std::size_t(i)] : nullptr;
}

} // namespace

void Excitacion::crearRadiacion(float latitudZona, int nDir1, int nDir2, int dias,
                                int* posiciones) {
  nDirecciones1 = nDir1;
  nDirecciones2 = nDir2;
  nDias = dias;
  nPosiciones = posiciones ? *posiciones : 0;
  latitud = latitudZona;
  radiacion = std::make_unique<Radiacion>(nDirecciones1, nDirecciones2, nDias, nPosiciones, latitud);
  if (posiciones) *posiciones = nPosiciones;
}

void Excitacion::liberarRadiacion() { radiacion.reset(); }

void Excitacion::prepararRadiacionInterior(int, int, int modo, int numeroZona) {
  if (!(radiacion && edificioSolar))
    parar(3, "Radiación interior sin preparar (crearRadiacion y el edificio)");
  RecintosEdificio& e = *edificioSolar;
  grupos[0] = e.dameRecintoExterior();
  grupos[1] = e.dameRecintoVirtual();
  grupos[2] = e.dameRecintoSombras();
  if (numeroZona == -1) {
    recintoVacio = std::make_unique<Recinto>(0);
    grupos[3] = recintoVacio.get();
  } else {
    grupos[3] = e.dameRecintoZona(numeroZona);
  }
  for (std::size_t g = 0; g < 4; ++g) numerosGrupo[g] = cuenta(grupos[g]);
  zonaSeleccionada = e.dameZonaRadiacion();

  // The two direction sets, from the properties of the first surface of the
  // first group that has one (groups 1, 3 and 4).
  Radiacion& r = *radiacion;
  if (nDirecciones1 > 0) {
    PropRad* p = nullptr;
    for (std::size_t g : {0u, 2u, 3u}) {
      if (numerosGrupo[g] > 0) {
        Superficie* s = superficie(grupos[g], 0);
        p = s ? s->propiedades : nullptr;
        break;
      }
    }
    if (p) {
      int anillos1 = 0, sectores1 = 0, anillos2 = 0, sectores2 = 0;
      p->ajustarNumeroDirecciones(nDirecciones1, anillos1, sectores1);
      if (nDirecciones2 > 0) p->ajustarNumeroDirecciones(nDirecciones2, anillos2, sectores2);
      r.nDirecciones1 = nDirecciones1;
      r.nDirecciones2 = std::max(nDirecciones2, 0);
      r.elevaciones1.assign(std::size_t(r.nDirecciones1), 0.0f);
      r.azimutes1.assign(std::size_t(r.nDirecciones1), 0.0f);
      r.elevaciones2.assign(std::size_t(r.nDirecciones2), 0.0f);
      r.azimutes2.assign(std::size_t(r.nDirecciones2), 0.0f);
      for (int i = 0; i < r.nDirecciones1; ++i) {
        int n = r.nDirecciones1;
        p->direccionDeConjunto(n, i, anillos1, sectores1, nPosiciones, int(latitud),
                               r.elevaciones1[std::size_t(i)], r.azimutes1[std::size_t(i)]);
      }
      for (int i = 0; i < r.nDirecciones2; ++i) {
        int n = r.nDirecciones2;
        p->direccionDeConjunto(n, i, anillos2, sectores2, nPosiciones, int(latitud),
                               r.elevaciones2[std::size_t(i)], r.azimutes2[std::size_t(i)]);
      }
    }
  }

  const auto preparar = [&](Superficie* s) {
    if (s && s->propiedades) r.calcularSuperficie(s, grupos[3], grupos[0], grupos[2], modo);
  };
  if (e.dameNumeroVirtuales() < 1 && numeroZona == -1) {
    for (int i = 0; i < numerosGrupo[0]; ++i) {
      grupos[3] = e.dameRecintoSuperficie(i);
      preparar(superficie(grupos[0], i));
    }
  } else {
    if (zonaSeleccionada == -1) {
      for (int i = 0; i < numerosGrupo[0]; ++i) {
        if (e.dameMarcaVirtual(i) != 1) continue;
        grupos[3] = e.dameRecintoSuperficie(i);
        preparar(superficie(grupos[0], i));
      }
      for (int i = 0; i < numerosGrupo[1]; ++i) preparar(superficie(grupos[1], i));
    }
    // The surfaces of the enclosure actually reached, with its own count.
    numerosGrupo[3] = cuenta(grupos[3]);
    for (int i = 0; i < numerosGrupo[3]; ++i) preparar(superficie(grupos[3], i));
  }
  numerosGrupo[3] = cuenta(grupos[3]);
}

void Excitacion::calcularRadiacionInterior(int iluminacion, int directaSalida,
                                           float* const* salida) {
  if (!(radiacion && edificioSolar))
    parar(3, "Radiación interior sin preparar (crearRadiacion y el edificio)");
  RecintosEdificio& e = *edificioSolar;
  Radiacion& r = *radiacion;
  const int primera = contexto_.global2 ? contexto_.global2->primeraHora : 0;
  const int n1 = numerosGrupo[0], n2 = numerosGrupo[1], n4 = cuenta(grupos[3]);
  const bool seleccionada = zonaSeleccionada != -1;

  std::string radDirecta, iluminacionTexto;
  double totalInvierno = 0.0, totalVerano = 0.0;
  std::vector<double> invierno4(std::size_t(n4), 0.0), verano4(std::size_t(n4), 0.0);

  const auto visitar = [&](Superficie* s, int k, int j4) {
    if (!s || !s->propiedades) return;
    PropRad& p = *s->propiedades;
    const bool escribe = seleccionada ? e.dameMarcaVirtual(k - (n1 + n2)) == 1
                                      : e.dameMarcaVirtual(k) == 1;
    int puntos = 0, nu = 0, nv = 0;
    p.dameRejilla(puntos, nu, nv);
    for (int a = 0; a < nv; ++a)
      for (int b = 0; b < nu; ++b) {
        const auto c = s->puntoCelda(a, nv, b, nu);
        if (c) radDirecta += plataforma::formatoC(",%f,%f,%f\n", c->x, c->y, c->z);
      }
    radDirecta += ",RD,Rd,RrD,Rrd\n";
    double sumaInvierno = 0.0, sumaVerano = 0.0;
    for (int t = 0; t < 8760; ++t) {
      int hora, dia, mes;
      Global2::dameHoraDiaMes(t, hora, dia, mes);
      ++mes;
      ++dia;
      const int k0 = t - primera;
      const bool enPeriodo = k0 >= 0 && k0 < int(directaHorizontal.size());
      const float B = enPeriodo ? directaHorizontal[std::size_t(k0)] : 0.0f;
      const float D = enPeriodo ? difusaHorizontal[std::size_t(k0)] : 0.0f;
      // The weather is on clock time (summer time included); the sun patch
      // wants the solar time of the middle of the hour.
      float solar = float(hora) + 0.5f;
      if (meteorologia) {
        const float oficial = solar - (t > kInicioVerano && t <= kFinVerano ? 1.0f : 0.0f);
        solar = meteorologia->horaSolar(dia, mes, oficial);
      }
      float RD, RrD, Rd, Rrd, libre;
      r.interpolarHora(s, float(mes), float(dia), solar, B, D, RD, RrD, Rd, Rrd, libre);
      if (iluminacion == 1 && escribe) {
        const float suma = RD * kLuxPorWm2 + Rd * kLuxPorWm2;
        iluminacionTexto += plataforma::formatoC(",%f,%f,%f,%f,%f,%f\n", RD * kLuxPorWm2,
                                                 Rd * kLuxPorWm2, 0.0, 0.0, suma, suma * 0.01);
      }
      if (directaSalida == 1) {
        if (escribe) radDirecta += plataforma::formatoC(",%f,%f,%f,%f\n", RD, Rd, RrD, Rrd);
        const double v = double(RD) + RrD + Rd + Rrd;
        if (horaInvierno(t)) sumaInvierno += v;
        else if (horaVerano(t)) sumaVerano += v;
      }
    }
    // Energy absorbed by the surface over each season.
    const double absorbe = (1.0 - p.dameReflectanciaSolar()) * s->dameArea();
    sumaInvierno *= absorbe;
    sumaVerano *= absorbe;
    totalInvierno += sumaInvierno;
    totalVerano += sumaVerano;
    if (j4 >= 0) {
      invierno4[std::size_t(j4)] = sumaInvierno;
      verano4[std::size_t(j4)] = sumaVerano;
    }
  };

  int k = 0;
  for (int i = 0; i < n1; ++i, ++k)
    if (!seleccionada && e.dameMarcaVirtual(k) == 1) visitar(superficie(grupos[0], i), k, -1);
  for (int i = 0; i < n2; ++i, ++k)
    if (!seleccionada) visitar(superficie(grupos[1], i), k, -1);
  for (int i = 0; i < n4; ++i, ++k) visitar(superficie(grupos[3], i), k, i);

  for (int j = 0; j < n4; ++j) {
    salida[0][j] = totalInvierno > 0.0 ? float(invierno4[std::size_t(j)] / totalInvierno) : 0.0f;
    salida[1][j] = totalVerano > 0.0 ? float(verano4[std::size_t(j)] / totalVerano) : 0.0f;
  }

  // One file of each per run, in the program's folder: the first zone
  // writes it afresh, later zones of the same run add to it.
  const auto escribir = [&](const char* fichero, const std::string& texto, bool& empezado) {
    std::string nombre = fichero;
    if (contexto_.directorios) contexto_.directorios->dameFicheroAuxiliar(fichero, nombre);
    if (!empezado) plataforma::escribirTexto(nombre, texto);
    else plataforma::anadirTexto(nombre, texto);
    empezado = true;
  };
  escribir("radDirecta.sal", radDirecta, radDirectaEmpezado_);
  if (iluminacion == 1 || !iluminacionEmpezado_)
    escribir("Iluminacion.sal", iluminacionTexto, iluminacionEmpezado_);
}

void Excitacion::calcularRadiacionAproximada(int temporada, int nOrientaciones,
                                             float fraccionExtra, int, float* const* resultado,
                                             float* areas, const float* proporciones,
                                             const float* orientaciones, const int* ventanasGrupo,
                                             const float* reflectancias,
                                             const float* transmitancias) {
  if (nOrientaciones < 1) return;
  const int primera = contexto_.global2 ? contexto_.global2->primeraHora : 0;
  std::vector<std::array<float, 4>> filas(static_cast<std::size_t>(nOrientaciones));
  for (int k = 0; k < nOrientaciones; ++k) {
    // Each window group's own seasonal sums.
    double invD = 0.0, verD = 0.0, invd = 0.0, verd = 0.0;
    const std::vector<float>* dir = &directa;
    const std::vector<float>* dif = &difusa;
    calcularRadiacion(ventanasGrupo[k]);
    if (metodo == 1) {
      const auto s = std::size_t(ventanasGrupo[k]);
      if (s < tablas[kDirecta].size()) {
        dir = &tablas[kDirecta][s];
        dif = &tablas[kDifusa][s];
      }
    }
    for (int t = 0; t < 8760; ++t) {
      const int i = t - primera;
      if (i < 0 || i >= int(dir->size()) || i >= int(dif->size())) continue;
      const double d = (*dir)[std::size_t(i)], f = (*dif)[std::size_t(i)];
      if (t >= 4104 && t <= 6312) {
        verD += d;
        verd += f;
      } else if (t <= 1896 || t >= 8494) {
        invD += d;
        invd += f;
      }
    }
    const double A = areas[6 + k];
    filas[std::size_t(k)] = {float(invD * 0.001 * A), float(verD * 0.001 * A),
                             float(invd * 0.001 * A * 0.5), float(verd * 0.001 * A * 0.5)};
  }
  if (!radiacion) {
    int posiciones = 0;
    radiacion = std::make_unique<Radiacion>(0, 0, 1, posiciones, latitud);
  }
  radiacion->calcularAproximada(resultado, filas.data(), areas, proporciones, orientaciones,
                                reflectancias, transmitancias, temporada, nOrientaciones,
                                fraccionExtra);
}

} // namespace motor

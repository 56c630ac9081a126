#include "model/schedules/HorarioDiario.h"

#include "core/Campos.h"
#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "platform/Numeros.h"

#include <cmath>
#include <ostream>
#include <utility>

HorarioDiario::HorarioDiario(const std::string& n) : ObjetoBase(n) { tipo = kTipo; }

void HorarioDiario::registrar() {
  FabricaObjetos::registrar(kTipo, [](const std::string& n) { return std::make_unique<HorarioDiario>(n); });
}

const campos::Tabla HorarioDiario::kCampos{
    "HorarioDiario",
    {campos::propio("Tipo", campos::Tipo::Texto)
         .alDarTexto([](ObjetoBase& o, std::string& v) { v = palabraEditor(static_cast<HorarioDiario&>(o).tipoHorario); })
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           auto& h = static_cast<HorarioDiario&>(o);
           actualizarTipoHorario(h.tipoHorario, h.colorTipo, v);
         }),
     campos::entero("Indice", &HorarioDiario::indice),
     campos::propio("Valores", campos::Tipo::Lista)
         .alDarLista([](ObjetoBase& o, std::vector<std::string>& l) {
           for (float v : static_cast<HorarioDiario&>(o).valores) l.push_back(plataforma::formatoCorto(v));
         })
         .alPonerLista([](ObjetoBase& o, const std::vector<std::string>& l) {
           auto& h = static_cast<HorarioDiario&>(o);
           for (std::size_t i = 0; i < l.size() && i < h.valores.size(); ++i)
             h.valores[i] = h.convertirReal(l[i], -1e30f, 1e30f, h.valores[i]);
           h.errorConversion = false;
         })}};

void HorarioDiario::dameAtributoLista(const std::string& n, std::vector<std::string>& lista) {
  lista.clear();
  ObjetoBase::dameAtributoLista(n, lista);
}

void HorarioDiario::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  std::string texto;
  leerTexto(lector, "TYPE", texto, colorTipo);
  if (colorTipo == ESTADO_LEIDO) tipoHorario = tipoHorarioDeTexto(texto);
  leerEntero(lector, "INDEX", &indice, &colorIndice);

  std::array<float, kHoras> leidos = valores;
  const int r = lector->leerHorario("VALUES", kHoras, leidos.data());
  if (r == LeerBDL::AUSENTE) {
    colorValores = ESTADO_DEFECTO;
    return;
  }
  if (r == LeerBDL::MAL_DEFINIDO) {
    malDefinido = true;
    return;
  }
  // Each hour's value within its profile's rule (reglaHorario; a fraction
  // as the record gives it, a share of 1, and above 1000 a percentage
  // written by mistake, taken below); a refused one keeps the hour's value
  // and is noted for the file's reader.
  const bool fraccion = tipoHorario == TipoHorario::Fraccion;
  const ReglaHorario regla = reglaHorario(tipoHorario);
  const float escala = fraccion ? 0.01f : 1.0f;
  for (int h = 0; h < kHoras; ++h) {
    if (fraccion && leidos[h] > 1000.0f) continue;
    if (admiteValorHorario(tipoHorario, leidos[h] / escala)) continue;
    const std::string admite =
        regla.entero ? plataforma::formatoC("admite %g o %g", static_cast<double>(regla.minimo),
                                            static_cast<double>(regla.maximo))
                     : plataforma::formatoC("fuera de [%g, %g]", static_cast<double>(regla.minimo * escala),
                                            static_cast<double>(regla.maximo * escala));
    campos::anotarRechazo("\"" + nombre + "\", VALUES hora " + std::to_string(h + 1) + " = " +
                          plataforma::formatoC("%g", static_cast<double>(leidos[h])) + ": " + admite);
    leidos[h] = valores[h];
  }
  valores = leidos;
  colorValores = ESTADO_LEIDO;
  if (tipoHorario != TipoHorario::Fraccion) return;
  // Fractions become percentages.  A value above 1000 is no fraction (a
  // percentage written by mistake): it takes the hour before, hour 0 zero.
  for (int h = 0; h < kHoras; ++h) {
    if (valores[h] <= 1000.0f) {
      valores[h] *= 100.0f;
    } else {
      valores[h] = h > 0 ? valores[h - 1] : 0.0f;
    }
  }
}

void HorarioDiario::escribirBDL(std::ostream& f) {
  f << "\"" << nombre << "\" = " << kPalabra << "\n";
  f << "    TYPE  = " << palabraRegistro(tipoHorario) << "\n";
  const float escala = tipoHorario == TipoHorario::Fraccion ? 0.01f : 1.0f;
  for (int h = 0; h < kHoras; ++h)
    f << (h == 0 ? "    VALUES = ( " : ", ") << plataforma::formatoC("%f", valores[h] * escala)
      << (h == 0 ? "" : " ");
  f << ")\n    ..\n";
}

void HorarioDiario::escribirBDLMurvane(std::ostream& f) { escribirBDL(f); }

void HorarioDiario::escribirLinea(std::string& linea) {
  linea += nombreEnLinea(nombre) + " " + palabraEditor(tipoHorario) + " " +
           plataforma::formatoC("%f ", static_cast<double>(numeroEstado));
  for (float v : valores) linea += plataforma::formatoC("%f ", v);
  linea += "\n";
}

void HorarioDiario::leerLinea(const std::string& linea) {
  std::size_t pos = 0;
  std::string n, t;
  if (!siguienteToken(linea, pos, n) || !siguienteToken(linea, pos, t)) return;
  ponNombre(n);
  tipoHorario = tipoHorarioDeTexto(t);
  int estado = 0;
  if (siguienteEntero(linea, pos, estado)) numeroEstado = estado;
  for (float& v : valores)
    if (!siguienteReal(linea, pos, v)) break;
}

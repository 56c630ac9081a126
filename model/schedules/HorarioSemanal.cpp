#include "model/schedules/HorarioSemanal.h"

#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/Util.h"

#include <ostream>

HorarioSemanal::HorarioSemanal(const std::string& n) : ObjetoBase(n) { tipo = kTipo; }

void HorarioSemanal::registrar() {
  FabricaObjetos::registrar(kTipo, [](const std::string& n) { return std::make_unique<HorarioSemanal>(n); });
}

const campos::Tabla HorarioSemanal::kCampos{
    "HorarioSemanal",
    {campos::propio("Tipo", campos::Tipo::Texto)
         .alDarTexto([](ObjetoBase& o, std::string& v) { v = palabraEditor(static_cast<HorarioSemanal&>(o).tipoHorario); })
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           auto& h = static_cast<HorarioSemanal&>(o);
           actualizarTipoHorario(h.tipoHorario, h.colorTipo, v);
         }),
     campos::propio("Diarios", campos::Tipo::Lista)
         .alDarLista([](ObjetoBase& o, std::vector<std::string>& l) { l = static_cast<HorarioSemanal&>(o).diarios; })
         .alPonerLista([](ObjetoBase& o, const std::vector<std::string>& l) {
           static_cast<HorarioSemanal&>(o).diarios = l;
         })}};

void HorarioSemanal::dameAtributoLista(const std::string& n, std::vector<std::string>& lista) {
  lista.clear();
  ObjetoBase::dameAtributoLista(n, lista);
}

void HorarioSemanal::leerBDL(LeerBDL* lector) {
  diarios.clear();
  if (!lector) return;
  leerTexto(lector, "TYPE", tipoRegistro, colorTipoRegistro);
  std::vector<std::string> nombres;
  if (lector->leerListaTextos("DAY-SCHEDULES", nombres) == LeerBDL::AUSENTE) return;
  if (nombres.empty()) return;
  while (nombres.size() < 7) nombres.push_back(nombres.back());
  nombres.resize(7);
  for (std::string& n : nombres) {
    Util::quitarComillas(n);
    diarios.push_back(n);
  }
  colorDiarios = ESTADO_LEIDO;
}

void HorarioSemanal::escribirBDL(std::ostream& f) {
  f << "\"" << nombre << "\" = " << kPalabra << "\n";
  f << "    TYPE  = " << palabraRegistro(tipoHorario) << "\n";
  for (std::size_t i = 0; i < diarios.size(); ++i)
    f << (i == 0 ? "    DAY-SCHEDULES = ( \"" : ", \"") << diarios[i] << (i == 0 ? "\"" : "\" ");
  if (!diarios.empty()) f << ")\n";
  f << "    ..\n";
}

void HorarioSemanal::escribirBDLMurvane(std::ostream& f) { escribirBDL(f); }

void HorarioSemanal::escribirLinea(std::string& linea) {
  linea += nombreEnLinea(nombre) + " " + palabraEditor(tipoHorario) + " " +
           std::to_string(diarios.size()) + " ";
  for (const std::string& d : diarios) linea += nombreEnLinea(d) + " ";
  linea += "\n";
}

void HorarioSemanal::leerLinea(const std::string& linea) {
  diarios.clear();
  std::size_t pos = 0;
  std::string n, t;
  int cuantos = 0;
  if (!siguienteToken(linea, pos, n) || !siguienteToken(linea, pos, t)) return;
  ponNombre(n);
  tipoHorario = tipoHorarioDeTexto(t);
  if (!siguienteEntero(linea, pos, cuantos)) return;
  std::string d;
  for (int i = 0; i < cuantos && siguienteToken(linea, pos, d); ++i) diarios.push_back(d);
}

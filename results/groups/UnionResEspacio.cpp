#include "results/groups/UnionResEspacio.h"

#include <limits>
#include <ostream>

#include "core/LeerBDL.h"
#include "core/Util.h"
#include "results/ResEdificio.h"

void UnionResEspacio::calcularArea() {
  area = 0.0f;
  numeroComponentes = 0;
  for (const ResEspacio* e : miembros) {
    area += e->area;
    numeroComponentes += e->numComponentes();
  }
}

void UnionResEspacio::calcularPuntasTV() { calcularPuntas(false); }
void UnionResEspacio::calcularPuntasTC() { calcularPuntas(true); }

void UnionResEspacio::calcularPuntas(bool constante) {
  constexpr int kDiasMes = 7;
  constexpr int kDiasCalefaccion = 12 * kDiasMes;
  diasPorEspacio = ResEspacio::kDiasPorEspacio;
  const int casoCal = static_cast<int>(constante ? CasoPunta::calefaccionTC : CasoPunta::calefaccionTV);
  const int casoRef = static_cast<int>(constante ? CasoPunta::refrigeracionTC : CasoPunta::refrigeracionTV);
  for (int c = 0; c < 2; ++c) puntas[c][casoCal].indiceMes = puntas[c][casoRef].indiceMes = -1;
  if (miembros.empty()) return;

  // The summed day records of the whole block, read first: a member whose
  // file is missing or short leaves the group without peaks of that file.
  std::vector<RegistroDia> sumas(ResEspacio::kDiasPorEspacio);
  for (ResEspacio* e : miembros) {
    FicheroCargas* f = constante ? e->ficheroTC : e->ficheroTV;
    (constante ? ficheroTCActual : ficheroTVActual) = f;
    if (!f || e->indiceEspacio < 0) return;
    const std::uint64_t inicio = static_cast<std::uint64_t>(e->indiceEspacio) * ResEspacio::kDiasPorEspacio;
    for (int r = 0; r < ResEspacio::kDiasPorEspacio; ++r) {
      const RegistroDia registro = f->leer(inicio + static_cast<std::uint64_t>(r));
      if (!registro.leido) return;
      RegistroDia& s = sumas[static_cast<std::size_t>(r)];
      for (std::size_t i = 0; i < s.valores.size(); ++i) s.valores[i] += registro.valores[i];
    }
  }

  constexpr float kInfinito = std::numeric_limits<float>::infinity();
  for (bool calor : {true, false}) {
    const int caso = calor ? casoCal : casoRef;
    const int primero = calor ? 0 : kDiasCalefaccion;
    const float signo = calor ? -1.0f : 1.0f;  // heating peaks are the lowest values
    float anual[2] = {-kInfinito, -kInfinito};
    for (int c = 0; c < 2; ++c) {
      puntas[c][caso].diaAnual = primero;
      for (int m = 0; m < 12; ++m) puntas[c][caso].diasMes[static_cast<std::size_t>(m)] = primero + kDiasMes * m;
    }
    for (int m = 0; m < 12; ++m) {
      float mensual[2] = {-kInfinito, -kInfinito};
      for (int d = 0; d < kDiasMes; ++d) {
        const int r = primero + kDiasMes * m + d;
        const RegistroDia& s = sumas[static_cast<std::size_t>(r)];
        int horaAnual[2] = {-1, -1};
        for (int h = 0; h < RegistroDia::kHoras; ++h)
          for (int c = 0; c < 2; ++c) {
            const auto criterio = static_cast<CriterioPunta>(c);
            const float v =
                signo * (calor ? ResEspacio::valorCalefaccion(s, h, criterio) : ResEspacio::valorRefrigeracion(s, h, criterio));
            PuntaGrupo& p = puntas[c][caso];
            if (v > mensual[c]) {
              mensual[c] = v;
              p.diasMes[static_cast<std::size_t>(m)] = r;
            }
            if (v > anual[c]) {
              anual[c] = v;
              p.diaAnual = r;
              p.indiceMes = m;
              horaAnual[c] = h;
            }
          }
        for (int c = 0; c < 2; ++c) {
          if (horaAnual[c] < 0) continue;
          PuntaGrupo& p = puntas[c][caso];
          p.diaMes = d;
          p.hora = static_cast<float>(horaAnual[c]);
          p.mes = static_cast<float>(m + 1);
          p.desglose = ResEspacio::desglose(s, horaAnual[c]);
        }
      }
    }
  }
}

void UnionResEspacio::enlazarMiembros(ResEdificio& edificio) {
  miembros.clear();
  plantasMiembros.resize(nombresMiembros.size());
  const auto buscar = [&](const std::string& planta, const std::string& espacio) -> ResEspacio* {
    for (int p = 0; p < edificio.dameNumeroHijos(); ++p) {
      ObjetoBase* pl = edificio.dameHijo(p);
      if (!planta.empty() && !pl->esNombre(planta)) continue;
      for (int e = 0; e < pl->dameNumeroHijos(); ++e)
        if (auto* r = dynamic_cast<ResEspacio*>(pl->dameHijo(e)); r && r->esNombre(espacio)) return r;
      if (!planta.empty()) return nullptr;  // the floor named, and no other
    }
    return nullptr;
  };
  for (std::size_t i = 0; i < nombresMiembros.size();) {
    if (ResEspacio* r = buscar(plantasMiembros[i], nombresMiembros[i])) {
      miembros.push_back(r);
      if (plantasMiembros[i].empty())
        if (ObjetoBase* p = r->damePadre()) plantasMiembros[i] = p->dameNombre();
      ++i;
    } else {
      nombresMiembros.erase(nombresMiembros.begin() + static_cast<std::ptrdiff_t>(i));
      plantasMiembros.erase(plantasMiembros.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

void UnionResEspacio::ponerMiembros(const std::vector<ResEspacio*>& espacios, const std::vector<std::string>& plantas) {
  miembros = espacios;
  nombresMiembros.clear();
  plantasMiembros.clear();
  for (std::size_t i = 0; i < espacios.size(); ++i) {
    nombresMiembros.push_back(espacios[i]->dameNombre());
    plantasMiembros.push_back(i < plantas.size() ? plantas[i] : std::string());
  }
}

namespace {

void lista(std::ostream& f, const char* clave, const std::vector<std::string>& nombres) {
  f << "    " << clave << " = (";
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    std::string n = nombres[i];
    Util::ponerComillas(n);
    f << n << (i + 1 < nombres.size() ? ",\n" : "");
  }
  f << ")\n";
}

std::vector<std::string> leerLista(const LeerBDL& b, const std::string& clave, bool& presente) {
  std::vector<std::string> v;
  presente = b.buscar(clave) != std::string::npos && b.leerListaTextos(clave, v) >= 0;
  std::vector<std::string> nombres;
  for (std::string n : v) {
    Util::quitarComillas(n);
    nombres.push_back(n);
  }
  // "()" holds no name.
  if (nombres.size() == 1 && nombres[0].empty()) nombres.clear();
  return nombres;
}

} // namespace

void UnionResEspacio::escribirBDL(std::ostream& f) const {
  f << "\"" << nombre << "\" = SPC-UNION \n";
  f << "    UNION-TYPE = " << tipoUnion << "\n";
  lista(f, "MEMBER-SPACES", nombresMiembros);
  std::vector<std::string> plantas = plantasMiembros;
  plantas.resize(nombresMiembros.size());
  lista(f, "MEMBER-FLOORS", plantas);
  f << "  ..\n";
}

void UnionResEspacio::leerBDL(const LeerBDL& b) {
  b.leerEntero("UNION-TYPE ", tipoUnion);
  bool presente = false;
  const std::vector<std::string> nombres = leerLista(b, "MEMBER-SPACES ", presente);
  nombresMiembros.insert(nombresMiembros.end(), nombres.begin(), nombres.end());
  std::vector<std::string> plantas = leerLista(b, "MEMBER-FLOORS ", presente);
  // Floors that do not pair with the names are not used.
  if (plantas.size() != nombres.size()) plantas.assign(nombres.size(), std::string());
  plantasMiembros.resize(nombresMiembros.size() - nombres.size());
  plantasMiembros.insert(plantasMiembros.end(), plantas.begin(), plantas.end());
}

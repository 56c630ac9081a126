#pragma once
// The open project's list "Planos" of its plan underlays, in the project's
// set (core/ObjetosProyecto.h), made on first request.  The plans themselves belong to the floor-plan editor; the
// list keeps them as model objects and remembers the first one.
#include "core/Contenedor.h"

class bdPlanos : public Contenedor {
 public:
  static bdPlanos* dameInstancia();
  // Deletes the list with its plans; the next request makes a new one.
  static void destruirInstancia();

  // The plan whose record marks it as the first one (set by the plan
  // reader); null when none, and again once that plan leaves the list.
  ObjetoBase* damePrimerPlano() const { return primerPlano_; }
  void ponPrimerPlano(ObjetoBase* plano) { primerPlano_ = plano; }

  // Removes and deletes every plan.
  void vaciar();

  // A null child is ignored.
  std::unique_ptr<ObjetoBase> soltarHijo(ObjetoBase* hijo) override;
  // "Nombre": the list's name.
  void dameAtributoTexto(const std::string& nombre, std::string& valor) override;
  // The banner, then every plan's record in order.
  void escribirBDL(std::ostream& fichero) override;

  ~bdPlanos() override;

 private:
  bdPlanos();

  ObjetoBase* primerPlano_ = nullptr;
};

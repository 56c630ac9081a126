#pragma once
// The presenter base of the forms: a presenter fills its form from a model
// or result object (`rellenar`), shows it (`mostrar`), reads it back on
// acceptance (`aceptar`) and enables or hides its controls
// (`actualizarFormulario`).  Forms hold no logic; presenters do, so that
// tests drive them without a screen.
class Vista {
 public:
  virtual ~Vista() = default;

  // Takes the form's values into the model; false refuses them.
  virtual bool aceptar() { return true; }
  virtual void actualizarFormulario() {}
  // Shows the form; the modal result for a modal one, else 0.
  virtual int mostrar() = 0;
  virtual void rellenar() = 0;
  // Releases what the presenter holds of the model.
  virtual void liberar() {}
};

/*
 * Unpacks the material options from a summon's `extra`, falling back to the defaults, and can tie
 * options to where their cards are now.
 */
#include "material_options.h"

MaterialOptions MaterialOptionsIn(const std::any& extra) {
  const auto* options = extra.has_value() ? std::any_cast<MaterialOptions>(&extra) : nullptr;
  return options ? *options : MaterialOptions{};
}

MaterialOptions WhileInPlace(MaterialOptions options) {
  std::vector<std::pair<Card, int>> places;
  for (Card card : options.required + options.pool.value_or(Group())) {
    places.emplace_back(card, card.GetRealFieldID());
  }
  options.check = [places, check = options.check](const Group& materials) -> Verdict {
    for (auto [card, field_id] : places) {
      // Hopeless too, since adding cards cannot mend a selection that holds a moved one.
      if (card.GetRealFieldID() != field_id && materials.IsContains(card)) return {false, true};
    }
    return check ? check(materials) : true;
  };
  return options;
}

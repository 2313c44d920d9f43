// 1 Tuner + 1 or more non-Tuner monsters. If this card is Synchro Summoned: you can activate 1 of
// these effects; add 1 Speedroid Spell or Trap from your Deck to your hand, or, if it was Synchro
// Summoned using only Speedroid monsters, Special Summon all its materials from your Graveyard. You
// can use only 1 of these effects of this card's name per turn, and only if you have not Special
// Summoned monsters other than WIND monsters this turn; you cannot Special Summon monsters except
// WIND monsters for the rest of the turn after you activate it.
#include "families/speedroid.h"

namespace c23361526 {

constexpr Passcode id = 23361526;

static bool windcost(const Call& call) {
  if (call.IsProbe()) return Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  speedroid::LockToWind(call, aux::Stringid(id, 2), EFFECT_FLAG_OATH);
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  return true;
}

static bool thcon(const Call& call) { return call.Handler().IsSynchroSummoned(); }

// The materials of each summon that the revival answers, kept by its condition as it holds: a
// second summon can come before the trigger of the first is activated, and once this card has
// moved on it no longer tells the first summon's materials, or tells those of a later summon.
struct MaterialsByEvent {
  Effect effect;
  int event_id = 0;
  Group materials;
};

struct MaterialsOfEvents {
  std::vector<MaterialsByEvent> events;
};

static MaterialsByEvent* materials_of(const Call& call) {
  if (call.event_id == 0) return nullptr;
  for (MaterialsByEvent& kept : Duel::State<MaterialsOfEvents>().events) {
    if (kept.effect == call.e && kept.event_id == call.event_id) return &kept;
  }
  return nullptr;
}

// Asked again about the same summon, it holds by what it kept then.
static bool spcon(const Call& call) {
  if (materials_of(call)) return true;
  Card c = call.Handler();
  if (!c.IsSynchroSummoned() || call.e.GetLabel() != 2) return false;
  Duel::State<MaterialsOfEvents>().events.push_back(
      {call.e, call.event_id, c.GetMaterial().Clone()});
  return true;
}

static Group summoned_materials(const Call& call) {
  MaterialsByEvent* kept = materials_of(call);
  return kept ? kept->materials : Group();
}

static Filter material_back(const Call& call) {
  return [c = call.Handler(), e = call.e, tp = call.tp](Card m) {
    return m.IsControler(tp) && m.IsLocation(LOCATION_GRAVE) && m.IsReason(REASON_SYNCHRO) &&
           m.IsReason(REASON_MATERIAL) && m.GetReasonCard() == c && m.IsCanBeSpecialSummoned(e, tp);
  };
}

static bool fits(const Call& call, const Group& materials, const Filter& filter) {
  return !materials.empty() &&
         Duel::GetLocationCount(call.tp, LOCATION_MZONE) >= static_cast<int>(materials.size()) &&
         materials.FilterCount(filter) == static_cast<int>(materials.size());
}

// The materials are kept as the trigger is activated; the count limit keeps a second activation
// from overwriting them.
static bool sptg(const Call& call) {
  Group materials = summoned_materials(call);
  if (call.IsProbe()) {
    return !step::IsOneAtATime(call.tp) && fits(call, materials, material_back(call));
  }
  call.e.SetLabelObject(materials);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, {.cards = materials,
                                                   .count = static_cast<int>(materials.size()),
                                                   .player = PLAYER_0,
                                                   .param = LOCATION_GRAVE});
  return true;
}

static void spop(const Call& call) {
  if (step::IsOneAtATime(call.tp)) return;
  Group materials = call.e.GetLabelObject<Group>();
  if (!fits(call, materials, aux::NecroValleyFilter(material_back(call)))) return;
  Duel::SpecialSummon(materials, call.tp);
}

static void matcheck(Effect e, Card c) {
  Group materials = c.GetMaterial();
  if (materials.empty()) return;
  e.GetLabelObject<Effect>().SetLabel(
      materials.FilterCount(speedroid::Is) == static_cast<int>(materials.size()) ? 2 : 1);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = Synchro::NonTuner()});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(windcost)
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card s) { return speedroid::Is(s) && s.IsSpellTrap(); }),
          action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .Register();

  Effect revival = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 1))
                       .SetCategory(CATEGORY_SPECIAL_SUMMON)
                       .SetProperty(EFFECT_FLAG_DELAY)
                       .SetCountLimit(1, id)
                       .SetCondition(spcon)
                       .SetCost(windcost)
                       .SetTarget(sptg)
                       .SetOperation(spop)
                       .Register();

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).SetLabelObject(revival).Register();

  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON,
                                 [](Card m) { return m.IsAttribute(ATTRIBUTE_WIND); });
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SPEEDROID}};
}

}  // namespace c23361526

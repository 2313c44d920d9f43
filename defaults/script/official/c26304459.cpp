// 1 FIRE Tuner + 1 or more Pyro non-Tuners. When Synchro Summoned: banish cards from the opponent's
// Graveyard, up to the number of cards in their hand; this card gains 200 ATK for each.
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c26304459 {

constexpr Passcode id = 26304459;

static bool target(const Call& call) {
  Location places = LOCATION_GRAVE;
  if (Duel::IsPlayerAffectedByEffect(call.Opponent(), CARD_SPIRIT_ELIMINATION))
    places |= LOCATION_MZONE;
  return step::Declare(call, CATEGORY_REMOVE, CardsFrom(1, call.Opponent(), places));
}

static bool filter(Card c) { return c.IsAbleToRemove() && aux::SpElimFilter(c); }

static void operation(const Call& call) {
  int most = Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND);
  if (most == 0) return;
  Query cards = Opposing(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(filter);
  Group chosen = step::Select(call.tp, HINTMSG_REMOVE, cards, 1, most);
  if (chosen.empty()) return;
  Duel::Remove(chosen, POS_FACEUP, REASON_EFFECT);
  if (Card c = step::FaceupSelf(call)) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, chosen.size() * 200,
               RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static void initial_effect(Card c) {
  Synchro::AddProcedure(c, {.tuner = material::OfAttribute(ATTRIBUTE_FIRE),
                            .others = Synchro::NonTuner(material::OfRace(RACE_PYRO))});
  c.EnableReviveLimit();

  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetCondition(synchro_triggers::WasSynchroSummoned)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c26304459

// Apply these for the rest of the turn, by the number of the two named monsters on the field and in
// the Graveyards. 1 or more: a DARK Spellcaster gains 1000 ATK. 2 or more: the opponent cannot
// answer your Spell and Trap effects, nor destroy your Spells and Traps by effects. 3 or more: the
// DARK Spellcasters you control are unaffected by the opponent's effects.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c111280 {

constexpr Passcode id = 111280;
constexpr StringId kUnaffectedText = aux::SystemString(3110);

static int count_named() {
  return Duel::GetMatchingGroupCount(Both(LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
    return c.IsFaceup() && c.IsCode({CARD_DARK_MAGICIAN, CARD_DARK_MAGICIAN_GIRL});
  }));
}

static bool filter(Card c) {
  return c.IsFaceup() && c.IsRace(RACE_SPELLCASTER) && c.IsAttribute(ATTRIBUTE_DARK);
}

static bool condition() { return count_named() > 0 && aux::StatChangeDamageStepCondition(); }

static bool target(const Call& call) {
  return !call.IsProbe() || count_named() >= 2 ||
         Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(filter));
}

static void raise_attack(const Call& call) {
  Card chosen = step::SelectOne(call.tp, HINTMSG_FACEUP, Both(LOCATION_MZONE).Where(filter));
  if (!chosen) return;
  Duel::HintSelection(chosen);
  statistic_changes::Change(call, chosen, EFFECT_UPDATE_ATTACK, 1000);
}

static void limit_responses(const Call& call) {
  if (!call.re.IsSpellTrapEffect() || call.ep != call.tp) return;
  Duel::SetChainLimit([](Effect, Player responding, Player tp) { return responding == tp; });
}

static void protect_spells_and_traps(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_CHAINING)
      .SetOperation(limit_responses)
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  statistic_changes::TurnRule(call, EFFECT_INDESTRUCTABLE_EFFECT, LOCATION_ONFIELD, LOCATION_NONE,
                              &Card::IsSpellTrap)
      .SetProperty(EFFECT_FLAG_SET_AVAILABLE)
      .SetValue(aux::indoval)
      .RegisterFor(call.tp);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 1), {.players = Side::Both});
}

static void protect_spellcasters(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(filter))) {
    SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
        .SetDescription(kUnaffectedText)
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetOwnerPlayer(call.tp)
        .SetValue([](Effect e, Effect te) { return te.GetOwnerPlayer() != e.GetOwnerPlayer(); })
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(monster);
  }
}

static void activate(const Call& call) {
  int count = count_named();
  if (count >= 1) raise_attack(call);
  if (count >= 2) protect_spells_and_traps(call);
  if (count >= 3) protect_spellcasters(call);
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_DARK_MAGICIAN, CARD_DARK_MAGICIAN_GIRL}};
}

}  // namespace c111280

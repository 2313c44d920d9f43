// Once per turn: reveal a monster in your hand, then target a face-up monster of another Level; it
// has the revealed monster's Level this turn. Once per turn, if a monster is Tributed from your
// hand or field: target a monster in your Graveyard; add it to the hand.
#include "card_script.h"

namespace c10441498 {

constexpr Passcode id = 10441498;
constexpr Passcode kRitualSpell = 47435107;

static Query of_another_level(int level) {
  return Both(LOCATION_MZONE).Where([level](Card c) {
    return c.HasLevel() && c.IsFaceup() && !c.IsLevel(level);
  });
}

static bool costfilter(Card c) {
  return c.HasLevel() && Duel::IsExistingTarget(of_another_level(c.GetLevel()));
}

static void note_level(const Call& call, const Group& revealed) {
  call.e.SetLabel(revealed.GetFirst().GetLevel());
}

// The cost's probe has found a target.
static bool lvtg(const Call& call) {
  int level = call.e.GetLabel();
  if (call.IsProbe()) return !call.chkc || of_another_level(level).Matches(call.chkc);
  Group chosen = step::Target(call.tp, HINTMSG_TARGET, of_another_level(level));
  Duel::SetOperationInfo(CATEGORY_LVCHANGE,
                         {.cards = chosen, .count = 1, .player = call.tp, .param = level});
  return true;
}

static void lvop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  step::Give(call.Handler(), tc, EFFECT_CHANGE_LEVEL, call.e.GetLabel(), RESETS_STANDARD_PHASE_END,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static bool thcon(const Call& call) {
  return call.eg.IsExists([&](Card c) {
    return c.IsPreviousControler(call.tp) &&
           (c.IsPreviousLocation(LOCATION_MZONE) ||
            (c.IsPreviousLocation(LOCATION_HAND) && c.IsMonster()));
  });
}

static bool thfilter(Card c) { return c.IsMonster() && c.IsAbleToHand(); }

static bool thtg(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_GRAVE).Where(thfilter);
  return step::TargetAndDeclareForPlayer(call, CATEGORY_TOHAND, HINTMSG_ATOHAND, monsters);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::Reveal(Yours(LOCATION_HAND, costfilter), {.then = note_level}))
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kRitualSpell}};
}

}  // namespace c10441498

// Target 1 Insect you control: equip this card to it. While you control it, the opponent cannot
// attack other Insects. Each time the opponent Normal or Special Summons, or an effect that they
// activated resolves, place 1 counter on each of their face-up monsters. Their monsters lose 100
// ATK and DEF for each such counter.
#include "card_script.h"
#include "families/self_equipping.h"

namespace c13235258 {

constexpr Passcode id = 13235258;
constexpr CounterKind kCounter{0x1045};
constexpr ResetFlags kWhileOnField = RESET_EVENT | RESETS_STANDARD;

using self_equipping::IsEquipped;

static bool target(const Call& call) {
  Query insects = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_INSECT);
  });
  if (call.IsProbe()) return step::CanTarget(call, insects);
  step::Target(call.tp, HINTMSG_EQUIP, insects);
  return step::DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
}

static bool shieldcon(Effect e) {
  Card ec = e.GetHandler().GetEquipTarget();
  return ec && ec.IsControler(e.GetHandlerPlayer());
}

static bool is_shielded(Effect e, Card c) {
  return c.IsRace(RACE_INSECT) && c != e.GetHandler().GetEquipTarget();
}

static bool summoncon(const Call& call) {
  return IsEquipped(call.e) &&
         call.eg.IsExists([&](Card c) { return c.IsSummonPlayer(call.Opponent()); });
}

// The mark keeps out the links that were on the chain before this card resolved.
static void mark_chain(const Call& call) {
  call.Handler().RegisterFlagEffect(id, (kWhileOnField & ~RESET_TURN_SET) | RESET_CHAIN);
}

static bool solvedcon(const Call& call) {
  return IsEquipped(call.e) && call.ep == call.Opponent() && call.Handler().HasFlagEffect(id);
}

static void place_counters(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  for (Card monster : Duel::GetMatchingGroup(monsters)) monster.AddCounter(kCounter, 1);
}

static void activate(const Call& call) {
  Card c = step::RelatedSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !c.IsLocation(LOCATION_SZONE) || !tc) return;
  Duel::Equip(call.tp, c, tc);
  c.CancelToGrave();
  step::LimitEquip(c, self_equipping::OwnOrPresentMonster);

  FieldEffect(c, LOCATION_SZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(shieldcon)
      .SetValue(is_shielded)
      .SetReset(kWhileOnField)
      .Register();

  Watcher(c, LOCATION_SZONE, EVENT_SUMMON_SUCCESS)
      .SetCondition(summoncon)
      .SetOperation(place_counters)
      .SetReset(kWhileOnField)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Watcher(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(mark_chain)
      .SetReset(kWhileOnField)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVED)
      .SetCondition(solvedcon)
      .SetOperation(place_counters)
      .SetReset(kWhileOnField)
      .Register();

  FieldEffect(c, LOCATION_SZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(IsEquipped)
      .SetValue([](Effect, Card monster) { return -100 * monster.GetCounter(kCounter); })
      .SetReset(kWhileOnField)
      .RegisterWithClones({EFFECT_UPDATE_DEFENSE});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {kCounter}};
}

}  // namespace c13235258

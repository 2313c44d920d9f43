// 1 Tuner + 1 or more non-Tuners. If Special Summoned: target Spells and Traps on the field, up to
// the number of Normal Monsters in your Graveyard plus 1; destroy them. If destroyed by battle or
// an effect: target 1 Spell or Trap in your Graveyard; Set it, but it cannot be activated unless
// you control a Normal Monster. Each once per turn.
#include "card_script.h"

namespace c10515412 {

constexpr Passcode id = 10515412;

static bool is_normal(Card c) { return c.IsType(TYPE_NORMAL); }

static bool destg(const Call& call) {
  int most = Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_GRAVE).Where(is_normal)) + 1;
  Query cards = Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, cards, 1, most);
}

static bool setcon(const Call& call) {
  return call.Handler().IsReason(REASON_BATTLE | REASON_EFFECT);
}

static bool settg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where(&Card::IsSpellTrap).Where(&Card::IsSSetable);
  return step::TargetAndDeclare(call, CATEGORY_LEAVE_GRAVE, HINTMSG_SET, cards);
}

static void lift_restriction(const Call& call) {
  call.e.GetLabelObject<Effect>().Reset();
  call.e.Reset();
}

static void stop_watching(const Call& call) {
  Effect watcher = call.e.GetLabelObject<Effect>();
  if (!watcher.IsDeleted()) watcher.Reset();
}

static void setop(const Call& call) {
  Card c = call.Handler();
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SSet(call.tp, tc) == 0) return;
  auto lacks_normal_monster = [tp = call.tp](Effect) {
    return !Duel::IsExistingMatchingCard(
        Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter(is_normal)));
  };
  Effect restriction = SingleEffect(c, EFFECT_CANNOT_TRIGGER)
                           .SetDescription(aux::Stringid(id, 2))
                           .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                           .SetCondition(lacks_normal_monster)
                           .SetReset(RESET_EVENT | RESETS_STANDARD)
                           .RegisterOn(tc);
  // Once activated, a card that stays face-up uses its other effects freely.
  Effect watcher =
      DuelWatcher(c, EVENT_CHAINING)
          .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
          .SetCountLimit(1)
          .SetLabelObject(restriction)
          .SetCondition([tc](const Call& chaining) { return chaining.re.GetHandler() == tc; })
          .SetOperation(lift_restriction)
          .RegisterFor(call.tp);
  Watcher(c, EVENT_LEAVE_FIELD_P)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(watcher)
      .SetOperation(stop_watching)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10515412

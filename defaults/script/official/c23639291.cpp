// When a Cloudian monster you control is destroyed by its own effect and sent to the Graveyard:
// Special Summon 1 of them in Attack Position and place 1 fog counter on it. Card effects cannot
// change its battle position.
#include "card_script.h"
#include "families/cloudian.h"

namespace c23639291 {

constexpr Passcode id = 23639291;
constexpr EventCode kDestroyedItself = EVENT_CUSTOM + id;

// A Cloudian card of the player's that its own effect destroyed, and that `te` could summon.
static bool revivable(Card c, Player player, Effect te) {
  Effect re = c.GetReasonEffect();
  return cloudian::IsCloudian(c) && c.IsControler(player) && c.IsPreviousControler(player) &&
         c.IsReason(REASON_DESTROY) && re && re.GetOwner() == c && c.IsCanBeEffectTarget(te) &&
         c.IsCanBeSpecialSummoned(te, player, {.position = POS_FACEUP_ATTACK});
}

static Group candidates(const Call& call) {
  return call.e.GetLabelObject<Group>().Filter(
      [&call](Card c) { return revivable(c, call.tp, call.e); });
}

static bool target(const Call& call) {
  if (call.chkc) return candidates(call).IsContains(call.chkc);
  Group cards = candidates(call);
  if (call.IsProbe()) return step::HasRoom(call.tp) && !cards.empty();
  Card chosen =
      cards.size() >= 2 ? step::SelectOne(call.tp, HINTMSG_SPSUMMON, cards) : cards.GetFirst();
  Duel::SetTargetCard(chosen);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(chosen));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummonStep(tc, call.tp, {.position = POS_FACEUP_ATTACK})) {
    tc.AddCounter(COUNTER_FOG, 1);
    SingleEffect(call.Handler(), EFFECT_CANNOT_CHANGE_POS_E)
        .SetDescription(aux::Stringid(id, 1))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(tc);
  }
  Duel::SpecialSummonComplete();
}

// Records the Cloudian monsters that destroyed themselves: those of this chain, or of the last
// batch outside a chain. The event is raised once per chain for the card's controller.
static void record(const Call& call) {
  Effect activation = call.e.GetLabelObject<Effect>();
  Player player = activation.GetHandler().GetControler();
  Group passing = call.eg.Filter([&](Card c) { return revivable(c, player, activation); });
  if (passing.empty()) return;
  for (Card c : passing) c.RegisterFlagEffect(id, RESET_CHAIN);
  Group recorded = activation.GetLabelObject<Group>();
  if (Duel::GetCurrentChain() == 0) recorded.Clear();
  recorded.Merge(passing);
  recorded.Remove([](Card c) { return c.GetFlagEffect(id) == 0; });
  if (Duel::GetFlagEffect(player, id) > 0) return;
  Duel::RegisterFlagEffect(player, id, RESET_CHAIN);
  Duel::RaiseEvent({.code = kDestroyedItself,
                    .eg = call.eg,
                    .ep = player,
                    .ev = 0,
                    .re = call.e,
                    .r = REASON_NONE,
                    .rp = player});
}

static void initial_effect(Card c) {
  Effect activation = Activation(c, kDestroyedItself)
                          .SetDescription(aux::Stringid(id, 0))
                          .SetCategory(CATEGORY_SPECIAL_SUMMON)
                          .SetProperty(EFFECT_FLAG_CARD_TARGET)
                          .SetLabelObject(Group())
                          .SetTarget(target)
                          .SetOperation(activate)
                          .Register();

  DuelWatcher(c, EVENT_TO_GRAVE)
      .SetRange(LOCATION_SZONE)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_SET_AVAILABLE)
      .SetLabelObject(activation)
      .SetOperation(record)
      .RegisterFor(PLAYER_0);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_CLOUDIAN},
          .counter_place_list = {COUNTER_FOG}};
}

}  // namespace c23639291

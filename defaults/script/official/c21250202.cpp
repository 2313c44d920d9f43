// Pendulum Zone: if a face-up Odd-Eyes Pendulum monster you control was the only target of an
// effect your opponent activated, and that effect resolved: during the End Phase, Special Summon
// this card, then place 1 face-up Odd-Eyes Pendulum card from your Extra Deck in your Pendulum
// Zone, other than a card with this card's name. Once per turn (quick): you can target 1 monster on
// the field that was Special Summoned from the Extra Deck; negate its effects until the end of this
// turn.
#include "families/odd_eyes.h"

namespace c21250202 {

constexpr Passcode id = 21250202;

static void markop(const Call& call) {
  if (call.rp != call.Opponent() || call.eg.size() != 1) return;
  Card tc = call.eg.GetFirst();
  if (tc.IsLocation(LOCATION_MZONE) && tc.IsControler(call.tp) && tc.IsPendulumMonster() &&
      tc.IsFaceup() && odd_eyes::Is(tc)) {
    call.Handler().RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_CHAIN,
                                      {.label = call.ev});
  }
}

static void solvedop(const Call& call) {
  Card c = call.Handler();
  for (int label : c.GetFlagEffectLabels(id)) {
    if (label == call.ev) {
      c.RegisterFlagEffect(id + 1, RESETS_STANDARD_PHASE_END);
      return;
    }
  }
}

static bool spcon(const Call& call) { return call.Handler().HasFlagEffect(id + 1); }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Query placed = odd_eyes::FaceupInExtra(call.tp, [](Card p) {
    return p.IsType(TYPE_PENDULUM) && odd_eyes::Is(p) && !p.IsCode(id) && !p.IsForbidden();
  });
  Card card = step::SelectOne(call.tp, HINTMSG_TOFIELD, placed);
  if (card) {
    Duel::MoveToField(card, call.tp, {.to = call.tp, .location = LOCATION_PZONE});
  }
}

static bool distg(const Call& call) {
  Query monsters = Both(LOCATION_MZONE).Where([](Card m) {
    return m.IsNegatableMonster() && m.IsSummonLocation(LOCATION_EXTRA);
  });
  return step::TargetAndDeclare(call, CATEGORY_DISABLE, HINTMSG_NEGATE, monsters);
}

static void disop(const Call& call) {
  if (Card tc = step::FaceupTarget(call)) {
    step::NegateWithLinks(call.Handler(), tc, RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Watcher(c, LOCATION_PZONE, EVENT_BECOME_TARGET).SetOperation(markop).Register();
  Watcher(c, LOCATION_PZONE, EVENT_CHAIN_SOLVED).SetOperation(solvedop).Register();

  ForcedTrigger(c, LOCATION_PZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_ODD_EYES}};
}

}  // namespace c21250202

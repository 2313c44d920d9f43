// 2+ Thunder monsters. If this card was Link Summoned: you can target 1 Thunder Dragon monster in
// your Graveyard or face-up banishment that has an effect activated by discarding itself; apply
// that effect, without discarding, then put that monster on the top or bottom of your Deck. You can
// use this effect of this card's name only once per turn. If a face-up Thunder monster you control
// would be destroyed by battle or card effect, you can banish 3 cards from your field and/or
// Graveyard instead.
#include "families/thunder_dragon.h"

namespace c12081875 {

constexpr Passcode id = 12081875;

// Runs a condition or target of another effect as its card's text is asked, outside any event.
static bool passes(const Callback& callback, Effect e, Player tp, int chk) {
  if (!callback) return true;
  Call run = {.e = e, .tp = tp, .r = REASON_EFFECT, .chk = chk};
  return static_cast<bool>(callback(run));
}

static bool available(Effect effect, Player tp) {
  return passes(effect.GetCondition(), effect, tp, 0) && passes(effect.GetTarget(), effect, tp, 0);
}

static std::vector<Effect> discard_effects(Card c) {
  std::vector<Effect> found;
  for (Effect effect : c.GetOwnEffects()) {
    if (effect.HasSelfDiscardCost()) found.push_back(effect);
  }
  return found;
}

static Query applied(Player tp) {
  return Own(tp, LOCATION_GRAVE | LOCATION_REMOVED).Where([tp](Card c) {
    if (!thunder_dragon::Is(c) || !c.IsMonster() || !c.IsAbleToDeck() || !c.IsFaceup()) {
      return false;
    }
    for (Effect effect : discard_effects(c)) {
      if (available(effect, tp)) return true;
    }
    return false;
  });
}

static bool applycon(const Call& call) { return call.Handler().IsLinkSummoned(); }

static bool applytg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) return Duel::IsExistingTarget(applied(call.tp));
  Card tc = step::Target(call.tp, HINTMSG_TARGET, applied(call.tp)).GetFirst();
  std::vector<Effect> effects = discard_effects(tc);
  Effect chosen = effects.front();
  if (effects.size() > 1) {
    std::vector<EffectChoice> choices;
    for (Effect effect : effects) {
      choices.push_back({available(effect, call.tp), effect.GetDescription()});
    }
    chosen = effects[Duel::SelectEffect(call.tp, choices) - 1];
  }
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), chosen.GetDescription());
  Duel::ClearTargetCard();
  tc.CreateEffectRelation(call.e);
  call.e.CopyLabelsFrom(chosen);
  if (Callback target = chosen.GetTarget()) {
    passes(target, call.e, call.tp, 1);
    chosen.CopyLabelsFrom(call.e);
    Duel::ClearOperationInfo(0);
  }
  call.e.SetLabelObject(chosen);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(tc, call.tp));
  return true;
}

static void applyop(const Call& call) {
  Effect chosen = call.e.GetLabelObject<Effect>();
  if (!chosen) return;
  Card tc = chosen.GetHandler();
  if (!tc.IsRelateToEffect(call.e)) return;
  if (Callback operation = chosen.GetOperation()) {
    call.e.CopyLabelsFrom(chosen);
    operation(call);
  }
  if (tc.IsAbleToDeck()) {
    int place = 0;
    if (Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0) {
      place = Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)});
    }
    Duel::BreakEffect();
    Duel::SendtoDeck(tc, place == 0 ? SEQ_DECKTOP : SEQ_DECKBOTTOM, REASON_EFFECT);
  }
  call.e.SetLabel(0);
  call.e.ClearLabelObject();
}

static bool covered(Card c, Player tp) {
  return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsControler(tp) &&
         thunder_dragon::IsThunder(c) && c.IsReason(REASON_BATTLE | REASON_EFFECT) &&
         !c.IsReason(REASON_REPLACE);
}

static Query banished(Player tp) {
  return Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where([](Card c) {
    return c.IsAbleToRemove() && aux::SpElimFilter(c, {.faceup = true});
  });
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return call.eg.IsExists([tp = call.tp](Card c) { return covered(c, tp); }) &&
           Duel::IsExistingMatchingCard(banished(call.tp), 3);
  }
  if (!Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96))) return false;
  Group cards = step::Select(call.tp, HINTMSG_DESREPLACE, banished(call.tp), 3);
  Duel::Remove(cards, POS_FACEUP, REASON_EFFECT);
  return true;
}

static bool repval(Effect e, Card c) { return covered(c, e.GetHandler().GetControler()); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_THUNDER), .min = 2});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(applycon)
      .SetTarget(applytg)
      .SetOperation(applyop)
      .Register();

  Watcher(c, LOCATION_MZONE, EFFECT_DESTROY_REPLACE).SetTarget(reptg).SetValue(repval).Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_THUNDER_DRAGON}};
}

}  // namespace c12081875

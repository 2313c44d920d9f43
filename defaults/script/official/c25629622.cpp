// Pendulum Effect: Tribute 1 Abyss Actor monster, then target 1 Abyss Script Spell in your
// Graveyard; add it to your hand. Monster Effect: when this card is Normal or Special Summoned,
// your opponent cannot activate Spell and Trap cards or effects in answer until the chain ends.
// Once per turn: Set 1 Abyss Script Spell from your Deck; send it to the Graveyard in this End
// Phase.
#include "families/abyss_actor.h"

namespace c25629622 {

constexpr Passcode id = 25629622;

static bool thfilter(Card c) { return abyss_actor::IsScriptSpell(c) && c.IsAbleToHand(); }

static bool own_or_monster(Effect response, Player responding, Player limiting) {
  return responding == limiting || response.IsMonsterEffect();
}

// It declares the return, but the effect itself carries no category.
static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
                                Own(call.tp, LOCATION_GRAVE).Where(thfilter));
}

static void sumop(const Call& call) {
  int links = Duel::GetCurrentChain();
  if (links == 0) {
    Duel::SetChainLimitTillChainEnd(own_or_monster);
  } else if (links == 1) {
    call.Handler().RegisterFlagEffect(id, RESETS_STANDARD_PHASE_END);
  }
}

static void chainendop(const Call& call) {
  Card c = call.Handler();
  if (c.HasFlagEffect(id)) Duel::SetChainLimitTillChainEnd(own_or_monster);
  c.ResetFlagEffect(id);
}

static Query scripts(Player tp) {
  return Own(tp, LOCATION_DECK).Where(abyss_actor::IsSettableScript);
}

static bool settg(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(scripts(call.tp));
}

static bool sentcon(Effect e) {
  Card spell = e.GetLabelObject<Card>();
  return spell.GetFlagEffectLabel(id) == e.GetLabel();
}

static void sentop(Effect e) { Duel::SendtoGrave(e.GetLabelObject<Card>(), REASON_EFFECT); }

static void setop(const Call& call) {
  Card spell = step::SelectOne(call.tp, HINTMSG_SET, scripts(call.tp));
  if (!spell) return;
  int field_id = call.Handler().GetFieldID();
  Duel::SSet(call.tp, spell);
  spell.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = field_id});
  DuelWatcher(call.Handler(), EVENT_PHASE | PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(field_id)
      .SetLabelObject(spell)
      .SetReset(RESET_PHASE | PHASE_END)
      .SetCondition(sentcon)
      .SetOperation(sentop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  Ignition(c, LOCATION_PZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::Tribute(1, abyss_actor::IsMember))
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  Watcher(c, EVENT_SUMMON_SUCCESS).SetOperation(sumop).RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_END).SetOperation(chainendop).Register();

  Ignition(c, LOCATION_MZONE)
      .SetCategory(CATEGORY_SET)
      .SetCountLimit(1)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ABYSS_SCRIPT}};
}

}  // namespace c25629622

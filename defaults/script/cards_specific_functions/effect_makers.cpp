// Effects that the cards of one archetype share, made or registered for them.
#include "card_script.h"
#include "payments.h"

// ---- The Neos Fusion Monsters' return to the Extra Deck in the End Phase.

namespace aux {
namespace {

constexpr Passcode kNeosReturnIsOptional = 42015635;  // on the monster
constexpr Passcode kNeosReturnSubstitute = 14088859;

}  // namespace

// Registers two versions of one trigger whose conditions are exact opposites, so at a given moment
// only the forced or only the optional one can apply. The clone copies what is set on the first,
// so the category, count limit, target, operation and label object must be in place before Clone.
void EnableNeosReturn(Card c, const NeosReturn& extra) {
  Effect forced = ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
                      .SetCategory(CATEGORY_TODECK | extra.category)
                      .SetCountLimit(1)
                      .SetCondition(NeosReturnCondition1)
                      .SetTarget(NeosReturnTarget(extra.declare))
                      .SetOperation(NeosReturnOperation(extra.then));
  if (extra.label_object) forced.SetLabelObject(extra.label_object);
  forced.Register()
      .Clone()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O)
      .SetCondition(NeosReturnCondition2)
      .Register();
}

bool NeosReturnCondition1(Effect e) { return !e.GetHandler().IsHasEffect(kNeosReturnIsOptional); }

bool NeosReturnCondition2(Effect e) { return !NeosReturnCondition1(e); }

// The extra declaration is made only on a real activation, after the return to the Deck is
// declared. The probe passes without consulting it, so declare cannot stop the effect from
// activating.
Callback NeosReturnTarget(Callback declare) {
  return [declare](const Call& call) {
    if (call.IsProbe()) return true;
    step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
    declare(call);
    return true;
  };
}

bool NeosReturnSubstituteFilter(Card c) {
  return c.IsCode(kNeosReturnSubstitute) && c.IsAbleToRemoveAsCost();
}

Callback NeosReturnOperation(Callback then) {
  return [then](const Call& call) {
    Card c = step::FaceupSelf(call);
    if (!c) return;
    Card substitute = Duel::GetFirstMatchingCard(
        Own(call.tp, LOCATION_GRAVE).Where(NecroValleyFilter(NeosReturnSubstituteFilter)));
    // The player is asked only if a substitute that can be banished is in their Graveyard.
    // Declining, or having none, sends the monster back.
    if (substitute && Duel::SelectYesNo(call.tp, Stringid(kNeosReturnSubstitute, 0))) {
      Duel::Remove(substitute, POS_FACEUP, REASON_COST);
    } else {
      Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
    }
    // The follow-up depends on where the monster ended up, not on the choice made. If the
    // substitute was banished, or the monster did not reach the Extra Deck, then is not run.
    if (c.IsLocation(LOCATION_EXTRA)) then(call);
  };
}

}  // namespace aux

// ---- The destruction that may follow a Welcome Labrynth Trap.

namespace aux {

void WelcomeLabrynthTrapDestroyOperation(const Call& call) {
  Card c = call.Handler();
  Effect leave = Duel::IsPlayerAffectedByEffect(call.tp, CARD_LABRYNTH_LABYRINTH);
  Query others = Both(LOCATION_ONFIELD).Except(c);
  // The test for leave comes first so that the count limit is asked only of an existing effect.
  // The rest restricts the offer to the activation of a Welcome Labrynth Normal Trap that was not
  // activated from the hand, with another card on the field to destroy.
  bool offered = leave && leave.CheckCountLimit(call.tp) &&
                 call.e.IsHasType(EFFECT_TYPE_ACTIVATE) && call.e.GetActiveType() == TYPE_TRAP &&
                 c.IsSetCard(SET_WELCOME_LABRYNTH) && !c.IsStatus(STATUS_ACT_FROM_HAND) &&
                 Duel::IsExistingMatchingCard(others);
  if (!offered || !Duel::SelectYesNo(call.tp, Stringid(CARD_LABRYNTH_LABYRINTH, 1))) return;
  // The use is spent only after the player accepts, so declining keeps it for a later Trap in the
  // same period.
  leave.UseCountLimit(call.tp);
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, others);
  Duel::HintSelection(chosen);
  // Separates the destruction from what the Trap did before, so the two do not count as
  // simultaneous.
  Duel::BreakEffect();
  Duel::Destroy(chosen, REASON_EFFECT);
}

}  // namespace aux

// ---- The Ursarctic monsters' quick effect that summons them from the hand.

namespace Ursarctic {
namespace {

// The handler is excluded because it is the card to be summoned and cannot pay for itself. A Level
// 7 monster in the hand suits, a Level 6 one does not.
bool TributeFromHand(const Call& call) {
  auto suits = [](Card c) { return c.IsLevelAbove(7) && c.IsLocation(LOCATION_HAND); };
  return aux::PayWithTributes(call, {.filter = suits, .from_hand = true, .except = call.Handler()});
}

}  // namespace

Effect CreateSpSummonQuickEffect(Card c, Passcode id) {
  return Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetHintTiming(Timing{}, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCondition([](const Call&) { return Duel::IsMainPhase(); })
      .SetCost(Cost::Replaceable(TributeFromHand))
      .SetTarget([](const Call& call) {
        if (call.IsProbe()) return step::CanSummonSelf(call);
        Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler(), call.tp));
        return true;
      })
      .SetOperation([id](const Call& call) {
        step::SummonSelf(call);
        // The lock is applied whether or not the summon succeeded. The predicate names the
        // monsters that are barred, here those for which IsLevelAbove(0) is false.
        step::LockSpecialSummons(
            call, [](Card monster) { return !monster.IsLevelAbove(0); }, aux::Stringid(id, 1));
      });
}

void AddSpSummonQuickEffect(Card c, Passcode id) { CreateSpSummonQuickEffect(c, id).Register(); }

}  // namespace Ursarctic

// ---- The Vernusylph monsters' effect in the hand, which may end in a revival.

namespace Vernusylph {
namespace {

constexpr Passcode kTexts = 9350312;  // every Vernusylph borrows this card's

bool DiscardWithAnother(const Call& call) {
  // The probe checks this card on its own first, since the filter below is only about the other
  // card.
  if (call.IsProbe() && !call.Handler().IsDiscardable()) return false;
  return payments::DiscardWithAnother(
      call, [](Card other) { return other.IsMonster() || other.IsSetCard(SET_VERNUSYLPH); });
}

// An excluded code of zero means that no card is excluded. With a code given, EARTH monsters
// bearing it are left out of the choice. Nothing is asked of the player unless there is both a
// free zone and a monster that can be revived.
void OfferRevival(const Call& call, Passcode excluded) {
  Query monsters = Own(call.tp, LOCATION_GRAVE)
                       .Where([excluded](Card c) {
                         return c.IsAttribute(ATTRIBUTE_EARTH) && !(excluded && c.IsCode(excluded));
                       })
                       .Where(aux::NecroValleyFilter(step::Summonable(call)));
  if (!step::HasRoom(call.tp) || !Duel::IsExistingMatchingCard(monsters)) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(kTexts, 1))) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, monsters);
  Duel::BreakEffect();
  Duel::SpecialSummon(monster, call.tp);
}

bool IsNonEarthMonsterEffect(Effect, Effect activated) {
  return activated.IsMonsterEffect() && activated.GetHandler().IsAttributeExcept(ATTRIBUTE_EARTH);
}

}  // namespace

Effect CreateSpSummonEffect(Card c, Passcode id, const OwnEffect& own) {
  return Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, own.description))
      .SetCategory(own.category | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, own.description})
      .SetCost(Cost::Replaceable(DiscardWithAnother))
      .SetTarget([target = own.target](const Call& call) {
        if (call.IsProbe()) return static_cast<bool>(target(call));
        target(call);
        // Declared as possible only, because the revival hangs on the outcome of the card's own
        // operation and on the player's answer.
        Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON,
                                       CardsFrom(1, call.tp, LOCATION_GRAVE));
        return true;
      })
      .SetOperation([operation = own.operation](const Call& call) {
        Outcome outcome = operation(call);
        if (outcome.proceed) OfferRevival(call, outcome.excluded);
        // The lock follows even when the operation did not proceed or the revival was declined.
        // Its value function is what narrows it to monster effects.
        step::LockPlayer(call, EFFECT_CANNOT_ACTIVATE, aux::Stringid(kTexts, 2))
            .SetValue(IsNonEarthMonsterEffect);
      });
}

void AddSpSummonEffect(Card c, Passcode id, const OwnEffect& own) {
  CreateSpSummonEffect(c, id, own).Register();
}

}  // namespace Vernusylph

// ---- The Arcana Force monsters' coin, and the record of how it fell.

namespace Arcana {

// A player affected by CARD_LIGHT_BARRIER picks the side instead of tossing. SelectOption counts
// from zero in the order listed, so 0 is heads and 1 is tails; reordering the list would swap the
// results.
int TossCoin(Player tp) {
  if (!Duel::IsPlayerAffectedByEffect(tp, CARD_LIGHT_BARRIER)) return Duel::TossCoin(tp, 1).front();
  int side = Duel::SelectOption(
      tp, {aux::GetCoinEffectHintString(COIN_HEADS), aux::GetCoinEffectHintString(COIN_TAILS)});
  return side == 0 ? COIN_HEADS : COIN_TAILS;
}

// The result is the label of a flag effect, and the getter and setter find it by the same code.
// The standard resets drop it, for example when the card leaves the field.
void RegisterCoinResult(Card c, int coin) {
  c.RegisterFlagEffect(CARD_REVERSAL_OF_FATE, RESET_EVENT | RESETS_STANDARD,
                       {.property = EFFECT_FLAG_CLIENT_HINT,
                        .label = coin,
                        .description = aux::GetCoinEffectHintString(coin)});
}

std::optional<int> GetCoinResult(Card c) { return c.GetFlagEffectLabel(CARD_REVERSAL_OF_FATE); }

bool SetCoinResult(Card c, int coin) { return c.SetFlagEffectLabel(CARD_REVERSAL_OF_FATE, coin); }

}  // namespace Arcana

// ---- The Runick Quick-Play Spells: an effect of their own, or a summon from the Extra Deck.

namespace runick {
namespace {

// The player's next Battle Phase, never the one under way.
void SkipNextBattlePhase(const Call& call) {
  // Only the activation of the card itself carries this penalty; an effect of another type that
  // runs the operation does not.
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  bool under_way = Duel::IsBattlePhase(call.tp);
  // Activated in the player's Battle Phase on turn 5, the effect stores 5 and its condition stays
  // false for that turn. The reset count of 2 lets it outlast that phase and reach the one on turn
  // 7. Outside the Battle Phase a count of 1 is enough and no condition is needed.
  Effect skip = PlayerEffect(call.Handler(), EFFECT_SKIP_BP, Side::You)
                    .SetReset(RESET_PHASE | PHASE_BATTLE | RESET_SELF_TURN, under_way ? 2 : 1);
  if (under_way) {
    skip.SetLabel(Duel::GetTurnCount()).SetCondition([](Effect e) {
      return Duel::GetTurnCount() != e.GetLabel();
    });
  }
  skip.RegisterFor(call.tp);
}

// A monster qualifies only if it has an Extra Monster Zone to go to. SummonOperation confines the
// summon to the same zones, so the two must be changed together.
Query Monsters(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA).Where([e = call.e, tp = call.tp](Card c) {
    return c.IsSetCard(SET_RUNICK) && c.IsCanBeSpecialSummoned(e, tp) &&
           Duel::GetLocationCountFromEx(tp, {}, c, {.user = tp, .zones = ZONES_EMZ}) > 0;
  });
}

bool SummonTarget(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(Monsters(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

void SummonOperation(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, Monsters(call));
  if (monster) Duel::SpecialSummon(monster, call.tp, {.zones = ZONES_EMZ});
  SkipNextBattlePhase(call);
}

bool OwnTarget(const Call& call, const RunickEffect& own) {
  if (call.chkc) return static_cast<bool>(own.target(call));
  int count = own.banish(call).Int();
  if (call.IsProbe()) {
    // The whole banish must be possible at activation: if count is 3, an opponent with 2 cards in
    // the Deck rules this branch out. A count of zero rules it out as well.
    return (!own.target || own.target(call)) && count > 0 && Duel::IsPlayerCanRemove(call.tp) &&
           Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) >= count;
  }
  own.target(call);
  if (count > 0) {
    Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(count, call.Opponent(), LOCATION_DECK));
  }
  return true;
}

Callback OwnOperation(const RunickEffect& own) {
  return [own](const Call& call) {
    // A missing operation counts as success, while one that returns false prevents the banish. The
    // count is worked out again here, so it can differ from the one declared at activation. The
    // Battle Phase is skipped in either case.
    if ((!own.operation || own.operation(call)) && Duel::IsPlayerCanRemove(call.tp)) {
      Group top = Duel::GetDecktopGroup(call.Opponent(), own.banish(call).Int());
      if (!top.empty()) {
        // Banishing from the top must not make the Deck shuffle afterwards.
        Duel::DisableShuffleCheck();
        if (own.operation) Duel::BreakEffect();
        Duel::Remove(top, POS_FACEUP, REASON_EFFECT);
      }
    }
    SkipNextBattlePhase(call);
  };
}

// The one activation takes on the category, property and operation of the chosen branch.
bool ChooseBranch(const Call& call, Passcode id, const RunickEffect& own) {
  // Only the card's own effect can have targets, so a check of a single card goes straight to it.
  if (call.chkc) return OwnTarget(call, own);
  // Both branches are tested as probes even during a real activation, so the player is offered
  // only what can be done and nothing is declared before the choice.
  bool can_use_own = OwnTarget(call.AsProbe(), own);
  bool can_summon = SummonTarget(call.AsProbe());
  if (call.IsProbe()) return can_use_own || can_summon;
  // SelectEffect numbers its options from 1 in the order listed, even if one is unavailable. If
  // only the summon is possible, the answer is still 2.
  int branch = Duel::SelectEffect(
      call.tp, {{can_use_own, aux::Stringid(id, 0)}, {can_summon, aux::Stringid(id, 1)}});
  if (branch == 1) {
    if (own.property) call.e.SetProperty(own.property);
    call.e.SetCategory(own.category | CATEGORY_REMOVE).SetOperation(OwnOperation(own));
    return OwnTarget(call, own);
  }
  call.e.SetProperty(EFFECT_FLAG_NONE);
  if (branch == 2) {
    call.e.SetCategory(CATEGORY_SPECIAL_SUMMON).SetOperation(SummonOperation);
    return SummonTarget(call);
  }
  // Without a chosen branch, the category and operation are cleared so that nothing carries over
  // to resolution.
  call.e.SetCategory(CATEGORY_NONE).SetOperation({});
  return true;
}

Effect FreeActivation(Card c, Passcode id) {
  return Activation(c)
      .SetHintTiming(Timing{}, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH);
}

}  // namespace
}  // namespace runick

Effect Effect::CreateMysteruneQPEffect(Card c, Passcode id, const RunickEffect& own) {
  return runick::FreeActivation(c, id).SetTarget(
      [=](const Call& call) { return runick::ChooseBranch(call, id, own); });
}

// With an event, the card's own effect can answer only that event while the summon remains free,
// so the choice becomes two effects. Both use the same id and count code and therefore share one
// use per turn. Neither is registered here; the caller must do that for both.
std::pair<Effect, Effect> Effect::CreateMysteruneQPEffect(Card c, Passcode id,
                                                          const RunickEffect& own,
                                                          EventCode event) {
  Effect own_branch =
      Activation(c, event)
          .SetDescription(aux::Stringid(id, 0))
          .SetCategory(own.category | CATEGORY_REMOVE)
          .SetProperty(own.property)
          .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
          .SetTarget([own](const Call& call) { return runick::OwnTarget(call, own); })
          .SetOperation(runick::OwnOperation(own));
  Effect summon_branch = runick::FreeActivation(c, id)
                             .SetDescription(aux::Stringid(id, 1))
                             .SetCategory(CATEGORY_SPECIAL_SUMMON)
                             .SetTarget([](const Call& call) {
                               Cost::HintSelectedEffect(call);
                               return runick::SummonTarget(call);
                             })
                             .SetOperation(runick::SummonOperation);
  return {own_branch, summon_branch};
}

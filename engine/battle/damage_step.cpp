// The Damage Step: its start, before, during and after damage calculation, and its end.
#include <algorithm>
#include <utility>

#include "locks.h"
#include "log.h"
#include "resets.h"

namespace engine {
namespace {

// The attacker comes first, and a direct attack gives a list of one.
Cards Fighters() {
  Cards cards{CurrentBattle().attacker.card};
  if (CurrentBattle().target.card) cards.push_back(CurrentBattle().target.card);
  return cards;
}

// Meant for the two fighters: any card but the attacker gets the attacker as its answer. In a
// direct attack the attacker's opponent is an empty Fighter.
Fighter OpponentOf(Card card) {
  return card == CurrentBattle().attacker.card ? CurrentBattle().target : CurrentBattle().attacker;
}

// True in a direct attack, where there is no target to lose.
bool TargetStays() { return !CurrentBattle().target.card || CurrentBattle().target.HoldsItsSide(); }
bool BattleGoesOn() { return AttackGoesOn() && TargetStays(); }

Event BattleEvent(EventCode code, const Cards& cards) {
  const Player player = CurrentBattle().attacker.controler;
  return {.code = code, .eg = Group(cards), .ep = player, .r = REASON_BATTLE, .rp = player};
}

// Raises the event once for the whole group, then once on each card with that card's own details.
// An empty list raises nothing.
void RaiseBattleEvent(EventCode code, const Cards& cards) {
  if (cards.empty()) return;
  Event event = BattleEvent(code, cards);
  Raise(event);
  for (Card card : cards) {
    // The group's event names the attacker's controller; here each loser names the player in its
    // own cause instead.
    if (code == EVENT_BATTLE_DESTROYED) event.rp = card->cause.player;
    // A fighter's own end of the Damage Step says its side: 0 for the attacker, 1 for the target.
    if (code == EVENT_DAMAGE_STEP_END) event.ev = card == CurrentBattle().attacker.card ? 0 : 1;
    RaiseOn(card, event);
  }
}

void NoteBattlePositions() {
  for (Card card : Fighters()) {
    NoteWriteTo(card);
    card->battle_position = card->place.position;
  }
}

void EnterDamageStep() {
  game().turn.phase = PHASE_DAMAGE;
  CurrentBattle().in_damage_step = true;
  NoteBattlePositions();
  // Copies of both fighters, so the lines below work from the snapshots and not from the battle
  // itself.
  const auto [attacker, target] = std::pair(CurrentBattle().attacker, CurrentBattle().target);
  NoteWriteTo(attacker.card);
  ++attacker.card->battles.attacked;
  if (!target.card) {
    attacker.card->battles.attacked_directly = true;
  } else if (target.controler != attacker.controler) {
    for (Card card : Fighters()) {
      NoteWriteTo(card);
      card->status |= STATUS_OPPO_BATTLE;
    }
  }
}

// Its flip effects wait until after damage calculation.
void FlipTarget() {
  // Saved again because answers to EVENT_BATTLE_START may have changed positions, and before the
  // flip, so that a face-down target is remembered as face-down.
  NoteBattlePositions();
  const Card target = CurrentBattle().target.card;
  if (!target || target.IsFaceup()) return;
  // There is no acting effect, so CauseOfActor answers REASON_RULE during the change of position.
  const Acting rule({}, CurrentBattle().attacker.controler);
  // Remembered so that PlayAfterCalculation can raise the EVENT_FLIP held back here.
  CurrentBattle().target_flipped =
      Duel::ChangePosition(target, {.facedown_attack = POS_FACEUP_ATTACK,
                                    .facedown_defense = POS_FACEUP_DEFENSE,
                                    .no_flip_effect = true}) > 0;
}

// Counts a battle for each player who has a monster in it, so a direct attack counts for the
// attacking side and adds no opponent to the attacker's list.
void RecordBattle() {
  for (Player player : BOTH_PLAYERS) {
    if (BattleMonsterOf(player)) ++game().battle.battles_this_turn[player];
  }
  if (!CurrentBattle().target.card) return;
  for (Card card : Fighters()) {
    NoteWriteTo(card);
    std::vector<int>& opponents = card->battles.opponents;
    const int opponent = OpponentOf(card).real_field_id;
    if (!Contains(opponents, opponent)) opponents.push_back(opponent);
  }
}

// ---- Battle damage

Card DealerOfDamageTo(Player player) {
  // The attacking player takes damage from the target. In a direct attack there is none, so the
  // attacker is the dealer even when its own controller takes the damage.
  const bool attacking = CurrentBattle().attacker.controler == player;
  return attacking && CurrentBattle().target.card ? CurrentBattle().target.card
                                                  : CurrentBattle().attacker.card;
}

void RaiseDamageEvent(EventCode code, Player player, int amount) {
  const Card dealer = DealerOfDamageTo(player);
  RaiseOnAll({.code = code,
              .eg = dealer,
              .ep = player,
              .ev = amount,
              .r = REASON_BATTLE,
              .rp = dealer->place.controler});
}

// Runs while the amounts are stored but `calculated` is still false, the one span in which
// ChangeBattleDamage has an effect.
void AnnounceDamage() {
  for (Player player : BOTH_PLAYERS) {
    const int amount = Duel::GetBattleDamage(player);
    if (amount > 0) RaiseDamageEvent(EVENT_PRE_BATTLE_DAMAGE, player, amount);
  }
  FlushEvents();
}

void DealDamage() {
  for (Player player : BOTH_PLAYERS) {
    // Read afresh, so that changes made in answer to EVENT_PRE_BATTLE_DAMAGE count.
    const int amount = Duel::GetBattleDamage(player);
    if (amount <= 0) continue;
    const Acting rule({}, DealerOfDamageTo(player)->place.controler);
    const int dealt = Duel::Damage(player, amount, REASON_BATTLE, true);
    // Reports what was really dealt, which may differ from the calculated amount.
    if (dealt > 0) RaiseDamageEvent(EVENT_BATTLE_DAMAGE, player, dealt);
  }
  Duel::RDComplete();
}

// ---- Destruction by battle

void BlameOpponent(Card loser) {
  const Fighter winner = OpponentOf(loser);
  NoteWriteTo(loser);
  loser->cause = {REASON_BATTLE | REASON_DESTROY, winner.controler, {}, winner.card};
}

// Works in two passes: it gathers the losers and gives them their cause, has them confirmed
// together, then marks those that are still to be destroyed. SendDestroyed moves them later.
void MarkDestroyed(const Outcome& outcome) {
  Cards losers;
  std::vector<Cause> earlier_causes;
  for (Card card : Fighters()) {
    const bool loses =
        card == CurrentBattle().attacker.card ? outcome.attacker_loses : outcome.target_loses;
    if (!loses || !card.IsRelateToBattle()) continue;
    if (HoldsAgainst(card, EFFECT_INDESTRUCTABLE_BATTLE, OpponentOf(card).card)) continue;
    losers.push_back(card);
    // Kept in step with `losers`: the same index must mean the same card in both lists.
    earlier_causes.push_back(card->cause);
    BlameOpponent(card);
  }
  if (losers.empty()) return;
  const Cards destroyed = ConfirmBattleDestruction(losers);
  for (std::size_t i = 0; i < losers.size(); ++i) {
    const Card card = losers[i];
    // Asked again, because the confirmation may have changed which fighters are still in the
    // battle.
    if (!card.IsRelateToBattle()) continue;
    NoteWriteTo(card);
    if (!Contains(destroyed, card)) {
      // A spared monster gets its former cause back, or it would go on naming this battle as the
      // reason.
      card->cause = earlier_causes[i];
      continue;
    }
    Log(card, " is destroyed by battle");
    card->status |= STATUS_BATTLE_DESTROYED;
    // A new snapshot, by which SendDestroyed can tell whether the loser has left in the meantime.
    CurrentBattle().destroyed.push_back(Fighter::Of(card));
  }
}

void SendDestroyed() {
  Cards destroyed, destroyers;
  for (const Fighter& loser : CurrentBattle().destroyed) {
    if (!loser.Stays()) continue;
    // Set again, since the cause may have been overwritten after MarkDestroyed.
    BlameOpponent(loser.card);
    destroyed.push_back(loser.card);
  }
  if (!destroyed.empty()) SendBattleDestroyed(destroyed);
  // A replacement can still keep a loser on the field, and an effect may have marked a fighter
  // that the battle did not destroy: neither stays marked.
  for (Card card : Fighters()) {
    if (!card.IsLocation(LOCATION_MZONE)) continue;
    NoteWriteTo(card);
    card->status &= ~STATUS_BATTLE_DESTROYED;
  }
  // Whatever still stands in the battle was not destroyed after all, so neither event may name it.
  std::erase_if(destroyed, [](Card card) { return card.IsRelateToBattle(); });
  // When both monsters fall, each is listed as the destroyer of the other.
  for (Card card : destroyed) destroyers.push_back(OpponentOf(card).card);
  RaiseBattleEvent(EVENT_BATTLE_DESTROYING, destroyers);
  RaiseBattleEvent(EVENT_BATTLE_DESTROYED, destroyed);
}

// ---- The steps

void StartCalculation() {
  game().turn.phase = PHASE_DAMAGE_CAL;
  // Comes before the last check in PlayCalculation, so the battle counts even if Calculate is then
  // skipped.
  RecordBattle();
}

// The order matters. The damage is stored before it is announced, so that it can be changed;
// losers are marked before damage is dealt; `calculated` comes last and closes the amounts to
// change.
void Calculate() {
  const Outcome outcome = CalculateOutcome();
  CurrentBattle().damage = outcome.damage;
  AnnounceDamage();
  MarkDestroyed(outcome);
  DealDamage();
  CurrentBattle().calculated = true;
}

void EndCalculation() {
  ResetAtPhase(PHASE_DAMAGE_CAL);
  CurrentBattle().calculation_over = true;
  game().turn.phase = PHASE_DAMAGE;
}

void PlayCalculation() {
  StartCalculation();
  RaiseBattleEvent(EVENT_PRE_DAMAGE_CALCULATE, Fighters());
  AnswerEvents();
  if (HasEnded()) return;
  // The answers above may have removed a fighter. EndCalculation runs either way, so the phase and
  // its resets are not left hanging.
  if (BattleGoesOn()) Calculate();
  EndCalculation();
}

void PlayAfterCalculation() {
  const Fighter target = CurrentBattle().target;
  const bool flipped = CurrentBattle().target_flipped && target.Stays() && target.card.IsFaceup();
  if (flipped) RaiseBattleEvent(EVENT_FLIP, {target.card});
  if (CurrentBattle().calculated) RaiseBattleEvent(EVENT_BATTLED, Fighters());
  // One round of answers serves both events, so a flip and the battle itself are answered
  // together.
  if (flipped || CurrentBattle().calculated) AnswerEvents();
}

void PlayEndOfDamageStep() {
  SendDestroyed();
  // Under this flag the destruction is answered on its own; otherwise its events wait and are
  // answered together with EVENT_DAMAGE_STEP_END.
  if (game().Has(DUEL_6_STEP_BATLLE_STEP) && !CurrentBattle().destroyed.empty()) AnswerEvents();
  if (HasEnded()) return;
  RaiseBattleEvent(EVENT_DAMAGE_STEP_END, Fighters());
  AnswerEvents();
  if (HasEnded()) return;
  // Last, so that effects lasting through the Damage Step still apply while its end is answered.
  ResetAtPhase(PHASE_DAMAGE);
}

// Nothing can be activated while a chain resolves, so only continuous effects see this event.
void RunContinuousEffects(const Event& event) {
  for (Card card : event.eg) RunContinuousEffectsOf({event, card});
  RunContinuousEffectsOf({event, {}});
}

void CalculateAtOnce() {
  // The steps below assign the phase themselves; this puts the former one back on every way out.
  const ScopedValue phase(game().turn.phase, PHASE_DAMAGE);
  EnterDamageStep();
  FlipTarget();
  StartCalculation();
  RunContinuousEffects(BattleEvent(EVENT_PRE_DAMAGE_CALCULATE, Fighters()));
  if (CurrentBattle().attacker.Stays() && TargetStays()) Calculate();
  EndCalculation();
}

// The part of CalculateDamage that lets players answer events, which has to wait until the chain
// is over. It closes the battle itself, as PlayDamageStep does not.
void FinishAfterChain() {
  const ScopedValue phase(game().turn.phase, PHASE_DAMAGE);
  PlayAfterCalculation();
  if (HasEnded()) return;
  PlayEndOfDamageStep();
  if (HasEnded()) return;
  EndBattle();
}

}  // namespace

// After each round of answers the duel may be over or a fighter gone, so both are asked anew. A
// battle that stops early skips the flip or the calculation but still goes through the steps after
// it.
void PlayDamageStep() {
  EnterDamageStep();
  RaiseBattleEvent(EVENT_BATTLE_START, Fighters());
  AnswerEvents();
  if (HasEnded()) return;
  if (BattleGoesOn()) {
    FlipTarget();
    RaiseBattleEvent(EVENT_BATTLE_CONFIRM, Fighters());
    AnswerEvents();
    if (HasEnded()) return;
  }
  if (BattleGoesOn()) PlayCalculation();
  if (HasEnded()) return;
  PlayAfterCalculation();
  if (HasEnded()) return;
  PlayEndOfDamageStep();
  if (HasEnded()) return;
  game().turn.phase = PHASE_BATTLE_STEP;
}

}  // namespace engine

using namespace engine;

void Duel::CalculateDamage(Card attacker, Card target) {
  RequireMayAct("CalculateDamage");
  if (CurrentBattle().in_damage_step || attacker == target || !attacker.IsLocation(LOCATION_MZONE))
    return;
  if (target && !target.IsLocation(LOCATION_MZONE)) return;
  // Follows the checks, so that a refused call leaves the current battle as it was.
  EndBattle(true);
  CurrentBattle().attacker = Fighter::Of(attacker);
  CurrentBattle().target = Fighter::Of(target);
  if (target) Log(attacker, " battles ", target);
  CalculateAtOnce();
  AfterChain(FinishAfterChain);
}

// Stored amounts come first. Before they exist, a declared attack that still goes on gets a
// forecast from the present state of the field; otherwise the answer is 0.
int Duel::GetBattleDamage(Player player) {
  if (CurrentBattle().damage) return (*CurrentBattle().damage)[player];
  if (!CurrentBattle().declared || !BattleGoesOn()) return 0;
  return CalculateOutcome().damage[player];
}

void Duel::ChangeBattleDamage(Player player, int amount) {
  RequireMayAct("ChangeBattleDamage");
  // Works between the storing of the amounts and the end of Calculate, and does nothing at other
  // times. A negative amount becomes 0.
  if (CurrentBattle().damage && !CurrentBattle().calculated)
    (*CurrentBattle().damage)[player] = std::max(amount, 0);
}

/*
 * Each function here assembles an Action from a category, a property flag, a target function and
 * an operation. The target function answers the probe, or declares and targets at activation; the
 * operation acts at resolution. Nothing is carried between the two except through the link's
 * target, so operations fetch their card or run their query again. The lambdas capture their
 * settings by value, since they run long after the builder has returned. Variants such as
 * DrawIfRelated build a base action and replace a single member.
 */
#include "actions.h"

#include "steps.h"

namespace action {
namespace {

// Shared frame of the simple targeting actions. `movable` narrows the query only when the target
// is chosen; the operation checks just the relation to the link, so an action that needs more at
// resolution must test it in its own `act`.
Action OnTarget(Category category, StringId prompt, QueryOf targets, Filter movable,
                std::function<void(const Call&, Card)> act) {
  auto target = [=](const Call& call) {
    return step::TargetAndDeclare(call, category, prompt, targets(call).Where(movable));
  };
  auto operation = [act](const Call& call) {
    if (Card card = step::RelatedTarget(call)) act(call, card);
  };
  return {category, EFFECT_FLAG_CARD_TARGET, target, operation};
}

}  // namespace

Action DamageOpponent(int amount) {
  auto target = [amount](const Call& call) {
    // Damage needs nothing from the board, so the probe passes at once and the short circuit keeps
    // it from setting the link's target.
    return call.IsProbe() || step::AimAtPlayer(CATEGORY_DAMAGE, call.Opponent(), amount);
  };
  return {CATEGORY_DAMAGE, EFFECT_FLAG_PLAYER_TARGET, target, step::DamageTargetPlayer};
}

Action Recover(int amount) {
  auto target = [amount](const Call& call) {
    return call.IsProbe() || step::AimAtPlayer(CATEGORY_RECOVER, call.tp, amount);
  };
  return {CATEGORY_RECOVER, EFFECT_FLAG_PLAYER_TARGET, target, step::RecoverTargetPlayer};
}

Action Draw(int count) {
  auto target = [count](const Call& call) {
    // Unlike damage and recovery, a draw can be impossible, so the probe asks the duel for the
    // exact count.
    if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, count);
    return step::AimAtPlayer(CATEGORY_DRAW, call.tp, count);
  };
  return {CATEGORY_DRAW, EFFECT_FLAG_PLAYER_TARGET, target, step::DrawTargetPlayer};
}

Action DrawIfRelated(int count) {
  Action draw = Draw(count);
  // Only the operation is replaced; probe and declaration stay those of Draw. If this card has
  // lost its relation by resolution, nothing is drawn.
  draw.operation = [](const Call& call) {
    if (step::RelatedSelf(call)) step::DrawTargetPlayer();
  };
  return draw;
}

Action DrawUntargeted(int count) {
  auto target = [count](const Call& call) {
    if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, count);
    Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, count));
    return true;
  };
  // With no player set as the link's target, the operation captures the count itself and draws for
  // the activating player.
  return {CATEGORY_DRAW, EFFECT_FLAG_NONE, target,
          [count](const Call& call) { Duel::Draw(call.tp, count, REASON_EFFECT); }};
}

Action DestroyTarget(QueryOf targets) {
  return OnTarget(CATEGORY_DESTROY, HINTMSG_DESTROY, targets, {},
                  [](const Call&, Card c) { Duel::Destroy(c, REASON_EFFECT); });
}

Action DestroyFacedownTarget(QueryOf targets) {
  return OnTarget(CATEGORY_DESTROY, HINTMSG_DESTROY, targets, &Card::IsFacedown,
                  [](const Call&, Card c) {
                    // Asked again because the target may have been turned face-up after it was
                    // chosen; it is then still related, but no longer a legal thing to destroy
                    // here.
                    if (c.IsFacedown()) Duel::Destroy(c, REASON_EFFECT);
                  });
}

Action BanishTarget(QueryOf targets) {
  return OnTarget(CATEGORY_REMOVE, HINTMSG_REMOVE, targets, &Card::IsAbleToRemove,
                  [](const Call&, Card c) { Duel::Remove(c, POS_FACEUP, REASON_EFFECT); });
}

Action ReturnTargetToHand(QueryOf targets) {
  return OnTarget(CATEGORY_TOHAND, HINTMSG_RTOHAND, targets, &Card::IsAbleToHand,
                  [](const Call&, Card c) { Duel::SendtoHand(c, REASON_EFFECT); });
}

Action AddTargetToHand(QueryOf targets) {
  return OnTarget(CATEGORY_TOHAND, HINTMSG_ATOHAND, targets, &Card::IsAbleToHand,
                  [](const Call& call, Card c) { step::AddToHand(call.tp, c); });
}

Action ShuffleTargetIntoDeck(QueryOf targets) {
  return OnTarget(CATEGORY_TODECK, HINTMSG_TODECK, targets, &Card::IsAbleToDeck,
                  [](const Call&, Card c) { Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT); });
}

Action SummonTarget(QueryOf targets, const SummonOptions& options, Declared declared) {
  auto target = [=](const Call& call) {
    // Room matters only to the probe for starting the effect. When chkc is set, a single card is
    // being tested as a target, and a full field must not make that test fail.
    if (call.IsProbe() && !call.chkc && !step::HasRoomFor(call, options)) return false;
    Player player = declared == Declared::kActivatingPlayer ? call.tp : PLAYER_0;
    return step::TargetToSummon(call, targets(call), options, player);
  };
  auto operation = [options](const Call& call) {
    if (Card monster = step::RelatedTarget(call)) Duel::SpecialSummon(monster, call.tp, options);
  };
  return {CATEGORY_SPECIAL_SUMMON, EFFECT_FLAG_CARD_TARGET, target, operation};
}

Action TurnTargetFacedown(QueryOf targets, Declared declared) {
  auto target = [targets, declared](const Call& call) {
    // Both conditions apply at targeting. The operation asks again only for a face-up target, as
    // the card may have been flipped in the meantime.
    Query monsters = targets(call).Where([](Card c) { return c.IsFaceup() && c.IsCanTurnSet(); });
    if (call.IsProbe()) return step::CanTarget(call, monsters);
    Group monster = step::Target(call.tp, HINTMSG_FACEUP, monsters);
    // The declaration carries the real group size and the position to come, so other effects that
    // look at the link can read both.
    return step::Declare(call, CATEGORY_POSITION,
                         {.cards = monster,
                          .count = monster.size(),
                          .player = declared == Declared::kActivatingPlayer ? call.tp : PLAYER_0,
                          .param = POS_FACEDOWN_DEFENSE});
  };
  auto operation = [](const Call& call) {
    if (Card c = step::FaceupTarget(call)) Duel::ChangePosition(c, POS_FACEDOWN_DEFENSE);
  };
  return {CATEGORY_POSITION | CATEGORY_SET, EFFECT_FLAG_CARD_TARGET, target, operation};
}

Action SummonTargetWith(QueryOf targets, step::Arrival arrival, const SummonOptions& options,
                        Declared declared) {
  Action summon = SummonTarget(targets, options, declared);
  // SummonTarget still supplies the targeting and the room test; only the step that puts the
  // monster on the field changes, so that `arrival` can take part in it.
  summon.operation = [=](const Call& call) { step::SummonTargetWith(call, arrival, options); };
  return summon;
}

namespace {
// An empty optional leaves the choice of player to FindOrDeclare, whereas PLAYER_0 is a definite
// answer. The two must not be merged, although player 0 may be what both lead to.
std::optional<Player> DeclaredFor(Chosen declared) {
  if (declared == Chosen::kForNoPlayer) return PLAYER_0;
  return std::nullopt;
}
}  // namespace

Action Search(QueryOf cards, Chosen declared) {
  // One query serves both functions, but it runs anew in each. A card that left the Deck between
  // activation and resolution is therefore no longer offered.
  auto query = [cards](const Call& call) { return cards(call).Where(&Card::IsAbleToHand); };
  return {CATEGORY_TOHAND | CATEGORY_SEARCH, EFFECT_FLAG_NONE,
          [query, declared](const Call& call) {
            return step::FindOrDeclare(call, CATEGORY_TOHAND, query(call), DeclaredFor(declared));
          },
          [query](const Call& call) { step::AddToHand(call.tp, query(call)); }};
}

Action SearchIfRelated(QueryOf cards, Chosen declared) {
  Action search = Search(cards, declared);
  // The operation is written over whole, so it has to repeat the IsAbleToHand filter that Search
  // keeps inside its own lambdas.
  search.operation = [cards](const Call& call) {
    if (step::RelatedSelf(call)) {
      step::AddToHand(call.tp, cards(call).Where(&Card::IsAbleToHand));
    }
  };
  return search;
}

Action SendToGrave(QueryOf cards, Chosen declared) {
  auto query = [cards](const Call& call) { return cards(call).Where(&Card::IsAbleToGrave); };
  auto operation = [query](const Call& call) {
    // The selection can come back empty, for instance when the last matching card has gone since
    // activation, and then nothing is sent.
    Card card = step::SelectOne(call.tp, HINTMSG_TOGRAVE, query(call));
    if (card) Duel::SendtoGrave(card, REASON_EFFECT);
  };
  return {CATEGORY_TOGRAVE, EFFECT_FLAG_NONE,
          [query, declared](const Call& call) {
            return step::FindOrDeclare(call, CATEGORY_TOGRAVE, query(call), DeclaredFor(declared));
          },
          operation};
}

Action Summon(QueryOf monsters, const SummonOptions& options, Chosen declared) {
  auto target = [=](const Call& call) {
    // Room is tested before the query, and only in the probe. At activation the declaration goes
    // ahead without asking again.
    if (call.IsProbe() && !step::HasRoomFor(call, options)) return false;
    return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON,
                               monsters(call).Where(step::Summonable(call, options)),
                               DeclaredFor(declared));
  };
  return {CATEGORY_SPECIAL_SUMMON, EFFECT_FLAG_NONE, target,
          [=](const Call& call) { step::SummonOne(call, monsters(call), options); }};
}

Action SummonWith(QueryOf monsters, step::Arrival arrival, const SummonOptions& options,
                  Chosen declared) {
  Action summon = Summon(monsters, options, declared);
  // The monsters are queried at resolution here as well, so replacing the operation does not
  // freeze the choice made possible at activation.
  summon.operation = [=](const Call& call) {
    step::SummonOneWith(call, monsters(call), arrival, options);
  };
  return summon;
}

Action SummonNextStage(Passcode next) {
  // Static storage lets the lambdas below use these options without capturing them, and they
  // outlive the call that builds the action. Target and operation must share them, or the probe
  // could accept a stage that the summon refuses.
  static constexpr SummonOptions kFreely = {.ignore_conditions = true, .ignore_revive_limit = true};
  auto stages = [next](const Call& call) {
    return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([next](Card c) {
      return c.IsCode(next);
    });
  };
  auto target = [stages](const Call& call) {
    // HasRoomFor is not used here: with all zones full before the cost is paid, it would refuse
    // although this card is about to leave one.
    return step::FindToSummonInFreedZone(call, stages(call).Where(step::Summonable(call, kFreely)));
  };
  auto operation = [stages](const Call& call) {
    // The procedure is completed only on a monster that SummonOne returned; with no stage left to
    // summon, the operation ends without effect.
    if (Card stage = step::SummonOne(call, stages(call), kFreely)) stage.CompleteProcedure();
  };
  return {CATEGORY_SPECIAL_SUMMON, EFFECT_FLAG_NONE, target, operation};
}

Action DestroyAll(QueryOf cards) {
  auto target = [cards](const Call& call) {
    if (call.IsProbe()) return Duel::IsExistingMatchingCard(cards(call));
    // The declared group is only a forecast. The operation matches again, so with three cards
    // declared and one more arriving later, four are destroyed.
    Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(Duel::GetMatchingGroup(cards(call))));
    return true;
  };
  return {CATEGORY_DESTROY, EFFECT_FLAG_NONE, target, [cards](const Call& call) {
            Duel::Destroy(Duel::GetMatchingGroup(cards(call)), REASON_EFFECT);
          }};
}

Action BanishAll(QueryOf cards) {
  // Probe, declaration and operation all go through this one lambda, so a card that cannot be
  // banished is neither counted nor declared nor touched.
  auto all = [cards](const Call& call) {
    return Duel::GetMatchingGroup(cards(call).Where(&Card::IsAbleToRemove));
  };
  auto target = [all](const Call& call) {
    if (call.IsProbe()) return !all(call).empty();
    return step::Declare(call, CATEGORY_REMOVE, TheCards(all(call)));
  };
  return {CATEGORY_REMOVE, EFFECT_FLAG_NONE, target,
          [all](const Call& call) { Duel::Remove(all(call), POS_FACEUP, REASON_EFFECT); }};
}

Action SummonSelf(const SummonOptions& options, Declared declared) {
  auto target = [options, declared](const Call& call) {
    if (call.IsProbe()) return step::CanSummonSelf(call, options);
    Player player = declared == Declared::kActivatingPlayer ? call.tp : PLAYER_0;
    // The probe has returned by now, so this only declares. Whether the card is still there is
    // left to the operation.
    return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, player);
  };
  return {CATEGORY_SPECIAL_SUMMON, EFFECT_FLAG_NONE, target,
          [options](const Call& call) { step::SummonSelfWith(call, options); }};
}

Action ReturnSelfToHand() {
  auto target = [](const Call& call) {
    return call.IsProbe() ? call.Handler().IsAbleToHand()
                          : step::DeclareSelf(call, CATEGORY_TOHAND, PLAYER_0);
  };
  // A null card here means that the relation is gone: a card that left and came back is not
  // returned to the hand.
  auto operation = [](const Call& call) {
    if (Card c = step::RelatedSelf(call)) Duel::SendtoHand(c, REASON_EFFECT);
  };
  return {CATEGORY_TOHAND, EFFECT_FLAG_NONE, target, operation};
}

Action DestroySelf() {
  auto target = [](const Call& call) {
    return call.IsProbe() || step::DeclareSelf(call, CATEGORY_DESTROY, PLAYER_0);
  };
  return {CATEGORY_DESTROY, EFFECT_FLAG_NONE, target, step::DestroySelf};
}

Action GainAttack(int amount, ResetFlags reset) {
  // The card is both the source and the receiver of the change. Without a target function nothing
  // is asked beforehand, so the face-up test at resolution is the sole guard.
  auto operation = [=](const Call& call) {
    if (Card c = step::FaceupSelf(call)) step::Give(c, c, EFFECT_UPDATE_ATTACK, amount, reset);
  };
  return {CATEGORY_ATKCHANGE, EFFECT_FLAG_NONE, {}, operation};
}

Action MakeTokens(const MonsterData& token, int count, const SummonOptions& options,
                  Declared declared) {
  auto target = [=](const Call& call) {
    if (call.IsProbe()) return step::CanMakeTokens(call.tp, token, count, options);
    step::DeclareTokens(declared == Declared::kActivatingPlayer ? call.tp : PLAYER_0, count);
    return true;
  };
  auto operation = [=](const Call& call) {
    // Zones may have filled and permissions changed since activation, so the same question with
    // the same count is put again before a token is made.
    if (!step::CanMakeTokens(call.tp, token, count, options)) return;
    step::MakeTokens(call.tp, token.code, count, options);
  };
  return {CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN, EFFECT_FLAG_NONE, target, operation};
}

Action SummonBattleTarget(Position position) {
  SummonOptions options = {.position = position};
  auto target = [options](const Call& call) {
    // One that an earlier link's cost moved on from where the battle sent it is no longer the
    // monster destroyed.
    Card victim = step::KeptBattleTarget(call);
    if (call.IsProbe()) {
      // The null test has to come first, since the calls after it need a card. A monster that is
      // back on the field is refused even if it is the one destroyed.
      return victim && !victim.IsOnField() && step::HasRoom(call.tp) &&
             step::Summonable(call, options)(victim);
    }
    // Made the link's target so that the operation can ask for it with RelatedTarget and leave it
    // alone if it moves before resolution.
    Duel::SetTargetCard(victim);
    return step::Declare(call, CATEGORY_SPECIAL_SUMMON, TheCards(victim));
  };
  auto operation = [options](const Call& call) {
    if (Card victim = step::RelatedTarget(call)) Duel::SpecialSummon(victim, call.tp, options);
  };
  return {CATEGORY_SPECIAL_SUMMON, EFFECT_FLAG_NONE, target, operation};
}

Action AttackAgain() {
  return {CATEGORY_NONE, EFFECT_FLAG_NONE, {}, [] { Duel::ChainAttack(); }};
}

// The action is taken by value, so a caller's own copy keeps its probe setting. The same holds for
// the two wrappers below.
Action Forced(Action action) {
  action.probe = Action::Probe::kPasses;
  return action;
}

Action Checked(Action action) {
  action.probe = Action::Probe::kAsks;
  return action;
}

Action Undeclared(Action action) {
  // The old target function is copied into the lambda before the member is overwritten; calling
  // action.target from inside would only call this lambda again.
  action.target = [target = action.target](const Call& call) {
    if (call.IsProbe()) return static_cast<bool>(target(call));
    if (!target(call)) return false;
    // Clearing has to come after the target function, which is what writes the declarations. When
    // that function fails, they are left as they are.
    Duel::ClearOperationInfo();
    return true;
  };
  return action;
}

}  // namespace action

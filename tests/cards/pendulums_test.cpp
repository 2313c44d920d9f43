/*
 * Plays short scripted duels with a group of Pendulum cards and checks where cards end up, what is
 * offered and what is refused. A test lays cards on a Board with Place or Fill, then chains a
 * play: an opening action such as Activate, Summon or Attack, the answers expected along the way,
 * and Resolve. Whatever Meanwhile holds takes place between an activation and its resolution,
 * which tells values and ties read at activation from those read at resolution. The duel's state
 * belongs to the Board, so loops over cases build a new one for each case. Many refusals are
 * checked with a fitting target still present, so that only the limit under test can explain them.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// Needed for Pendulum monsters placed in the Extra Deck, since a Pendulum Summon can take them
// from there only while they are face-up.
constexpr Lying kFaceup = {.position = POS_FACEUP};
constexpr Lying kSet = {.position = POS_FACEDOWN_DEFENSE};
// Real cards, named for the scales that the tests rely on: with One and Eight in the zones, Levels
// 2 to 7 can be Pendulum Summoned.
constexpr Passcode kScaleOne = 17390179, kScaleFour = 28363749, kScaleEight = 19474136;

Plain OfLevel(int level) { return {.type = TYPE_PENDULUM, .level = level}; }
Plain OfScale(int scale) { return {.type = TYPE_PENDULUM, .scale = scale}; }

// Returns the two cards in the order given, so index 0 is the left scale and index 1 the right.
// Tests use these indexes to address a given zone.
Group PlaceScales(Board& board, int left, int right, Player player = me) {
  // Placed in a statement of its own because the operands of + may be evaluated in either order,
  // and the order of placing decides which card gets the left zone.
  Card first = board.Place(player, LOCATION_PZONE, OfScale(left));
  return first + board.Place(player, LOCATION_PZONE, OfScale(right));
}

// Plays a card of that type that does nothing.
void PlayBlank(Board& board, CardType type) {
  // Sequence 2 is the middle Spell and Trap Zone, away from 0 and 4, which double as Pendulum
  // Zones. The same zone is used by call after call, so a blank has to have left the field before
  // the next is played.
  Card card =
      board.Place(me, LOCATION_SZONE, {.type = type}, {.position = POS_FACEDOWN, .sequence = 2});
  // Registered with no operation, so the game sees a card being activated and resolving, and
  // nothing else.
  Activation(card).Register();
  board.Activate(card).Resolve();
}

TEST(Pendulums, EveryMonsterCanBeActivatedAsAScaleAndSummonWithIt) {
  for (Passcode code : {10239627, 15936370, 17241941, 17390179, 18210764, 19474136, 26638543,
                        28363749, 13760677, 21970285, 23220863, 2396042}) {
    SCOPED_TRACE(code);
    Board board;
    // With 12 on this side, the Level 11 monster below fits only if the activated card's scale is
    // 10 or less, because Levels must lie strictly between the scales. One pair of numbers thus
    // serves the whole list of cards.
    board.Place(me, LOCATION_PZONE, OfScale(12));
    Card scale = board.Place(me, LOCATION_HAND, code);
    Card monster = board.Place(me, LOCATION_HAND, {.level = 11});
    // Activated from the hand, a Pendulum monster is played as a Spell Card and comes to rest in
    // the free Pendulum Zone.
    board.Activate(scale).Resolve();
    EXPECT_TRUE(scale.IsLocation(LOCATION_PZONE));
    board.SpecialSummon(scale).Choose(monster).Resolve();
    EXPECT_TRUE(monster.IsPendulumSummoned());
  }
}

TEST(Pendulums, ASummonTakesOnlyLevelsBetweenTheScalesOncePerTurn) {
  Board board;
  Card left = board.Place(me, LOCATION_PZONE, kScaleOne);
  // Here the card serves as a monster and its scale plays no part; what counts is that its Level
  // lies between 1 and 8.
  Card from_hand = board.Place(me, LOCATION_HAND, kScaleFour);
  Card from_extra = board.Place(me, LOCATION_EXTRA, 2396042, kFaceup);
  // Level 7 is the highest that fits under scale 8. It is offered but not chosen, so a monster
  // that could be summoned is still in the hand when the second summon is refused.
  Card spare = board.Place(me, LOCATION_HAND, OfLevel(7));
  // Levels equal to a scale are outside the range: 1 and 8 are missing from the list offered
  // below.
  for (int level : {1, 8}) board.Place(me, LOCATION_HAND, OfLevel(level));
  // Refused for want of a second scale, although monsters that would fit are already waiting.
  EXPECT_FALSE(board.CanSpecialSummon(left));
  board.Place(me, LOCATION_PZONE, kScaleEight);
  board.SpecialSummon(left)
      .Offering({from_hand, from_extra, spare})
      .Choose({from_hand, from_extra})
      .Resolve();
  EXPECT_TRUE(from_hand.IsPendulumSummoned() && from_extra.IsPendulumSummoned());
  EXPECT_FALSE(board.CanSpecialSummon(left));
}

TEST(Pendulums, ThreeSpellCardsPayForTheSearchOfEitherZone) {
  for (Location zone : {LOCATION_PZONE, LOCATION_MZONE}) {
    Board board;
    Card card = board.Place(me, zone, 10239627);
    // A Pendulum monster that is no Spellcaster, so it answers the scale's search and not the
    // monster's. The next card is the reverse, and the Level 2 Spellcaster fits neither.
    Card pendulum = board.Place(me, LOCATION_DECK, OfLevel(1));
    Card caster = board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER, .level = 1});
    board.Place(me, LOCATION_DECK, {.race = RACE_SPELLCASTER, .level = 2});
    Card field = board.Place(me, LOCATION_FZONE, {.type = TYPE_SPELL | TYPE_FIELD});
    // An effect activated by a Spell already face-up is not the activation of a Spell Card, so it
    // must add no counter.
    Ignition(field, LOCATION_FZONE).Register();
    board.Activate(field).Resolve();
    // Two Spells with a Trap between them leave two counters. Had the Trap or the field's effect
    // counted as well, there would be three and the refusal below would fail.
    for (CardType type : {TYPE_SPELL, TYPE_TRAP, TYPE_SPELL}) PlayBlank(board, type);
    // The two counters are worth 200 ATK to the monster; as a scale the card gains nothing from
    // them.
    EXPECT_EQ(card.GetAttack(), card.GetTextAttack() + (zone == LOCATION_MZONE ? 200 : 0));
    EXPECT_FALSE(board.CanActivate(card));
    PlayBlank(board, TYPE_SPELL);
    board.Activate(card).Resolve();
    EXPECT_TRUE(board.WasShown(zone == LOCATION_PZONE ? pendulum : caster));
    // The third Spell made up the price, and paying it used up the whole stock.
    EXPECT_EQ(card.GetCounter(COUNTER_SPELL), 0);
    // Three new counters and, below, a new card to find meet the price and the target again, which
    // leaves the turn limit as the ground for the refusal.
    board.Do(me, [&](const Call&) { card.AddCounter(COUNTER_SPELL, 3); }).Resolve();
    board.Place(me, LOCATION_DECK,
                zone == LOCATION_PZONE ? OfLevel(1) : Plain{.race = RACE_SPELLCASTER, .level = 1});
    EXPECT_FALSE(board.CanActivate(card));  // once per turn
  }
}

TEST(Pendulums, OnlyTheMonsterSearchOutlivesItsCard) {
  for (Location zone : {LOCATION_PZONE, LOCATION_MZONE}) {
    Board board;
    Card card = board.Place(me, zone, 10239627);
    // Pendulum, Spellcaster and Level 1 at once, so this one card can be found by either search
    // and the two rounds differ only in the zone.
    Card wanted = board.Place(me, LOCATION_DECK,
                              {.type = TYPE_PENDULUM, .race = RACE_SPELLCASTER, .level = 1});
    card.AddCounter(COUNTER_SPELL, 3);
    // The counters are already paid when the card is destroyed. The scale's search needs its card
    // at resolution and finds nothing; the monster's search goes on without it.
    board.Activate(card).Meanwhile([&] { Duel::Destroy(card, REASON_EFFECT); }).Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_HAND), zone == LOCATION_MZONE);
  }
}

TEST(Pendulums, ItsOwnActivationGivesNoCounter) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 10239627);
  board.Activate(card).Resolve();
  // The card is in its zone by the time its own activation as a Spell Card resolves, so it could
  // have counted itself.
  EXPECT_EQ(card.GetCounter(COUNTER_SPELL), 0);
}

TEST(Pendulums, AScaleTakesThePlaceOfTheOneThatItDestroyed) {
  for (bool survives : {false, true}) {
    Board board;
    Card card = board.Place(me, LOCATION_PZONE, 15936370);
    // Both of the opponent's zones are full, so the only place the card can move to is the one its
    // target gives up.
    Group theirs = PlaceScales(board, 1, 2, opponent);
    // A target that outlasts the destruction keeps its zone, and the card must then stay where it
    // is, under its owner's control.
    if (survives) board.Affect(theirs[1], EFFECT_INDESTRUCTABLE_EFFECT, true);
    board.Activate(card).Choose(theirs[1]).Resolve();
    EXPECT_EQ(Duel::GetFieldCard(opponent, LOCATION_PZONE, 1), survives ? theirs[1] : card);
    EXPECT_EQ(card.IsControler(me), survives);
  }
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, 15936370);
  Group theirs = PlaceScales(board, 1, 2, opponent);
  board.Activate(card)
      .Choose(theirs[1])
      .Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(theirs[1].IsOnField());

  // With both of their zones left free, the player picks where it goes.
  Board free;
  Card mover = free.Place(me, LOCATION_PZONE, 15936370);
  Card only = free.Place(opponent, LOCATION_PZONE, OfScale(1));
  // The 4 counts along the Spell and Trap Zones, while the 1 in the check below counts the
  // Pendulum Zones; both mean the same place. The destroyed card stood in the other zone, so the
  // move does not simply follow it.
  free.Activate(mover).Choose(only).InZone(4).Resolve();  // the right one
  // Duel calls name no board. With two of them in this test, these calls must concern the one
  // built last, so checks on the first board have to come before the second is made.
  EXPECT_EQ(Duel::GetFieldCard(opponent, LOCATION_PZONE, 1), mover);
}

TEST(Pendulums, AnyCardInTheExtraDeckStopsTheMoveAndTheDoubleDraw) {
  for (int extra : {0, 1}) {
    // The opponent starts, so that ending the turn leads into my Draw Phase, where the monster's
    // extra draw is seen.
    Board board({.turn_player = opponent});
    Card scale = board.Place(me, LOCATION_PZONE, 15936370);
    // The same card in its other role: this copy doubles the draw, while the one in the Pendulum
    // Zone has the move.
    board.Place(me, LOCATION_MZONE, 15936370);
    board.Place(opponent, LOCATION_PZONE, OfScale(1));
    // A Fusion Monster rather than a Pendulum one, to show that the kind of card in the Extra Deck
    // makes no difference.
    board.Fill(me, LOCATION_EXTRA, extra, {.type = TYPE_FUSION});
    board.EndTurn().Resolve();
    // With the Extra Deck empty two cards are drawn; one card there brings it down to the usual
    // single draw.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2 - extra);
    EXPECT_EQ(board.CanActivate(scale), extra == 0);
  }
}

TEST(Pendulums, AScaleTurnsAMonsterOnEachSide) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, 17241941);
  Card theirs = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  // A face-down monster is no candidate. With it and the plain monster below left out, each side
  // ends up with one monster to turn, and the play needs no choice.
  board.Place(opponent, LOCATION_MZONE, {}, kSet);
  board.Place(me, LOCATION_MZONE);
  // The opponent's side has a fitting monster, but mine holds just a plain one; the effect waits
  // for a Pendulum monster of mine.
  EXPECT_FALSE(board.CanActivate(card));
  Card mine = board.Place(me, LOCATION_MZONE, OfLevel(4));
  board.Activate(card).Resolve();
  EXPECT_TRUE(mine.IsDefensePos() && theirs.IsAttackPos());
  EXPECT_FALSE(board.CanActivate(card));  // once per turn
}

TEST(Pendulums, ANormalSummonTurnsItAndTheTurnDestroysASpell) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 17241941);
  Card scale = board.Place(opponent, LOCATION_PZONE, OfScale(1));
  // A Trap, set face-down, that must be missing from the list when the Spell to destroy is chosen.
  board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  // Trigger 0 turns the summoned monster to Defense Position. That change sets off its other
  // effect, which is declined here and so is not used up for the turn.
  board.Summon(card).Trigger(card, 0).Decline(card).Resolve();
  EXPECT_EQ(card.GetPosition(), POS_FACEUP_DEFENSE);
  // The second change of position sets the effect off again, and this time it is used.
  board.ChangePosition(me, card, POS_FACEUP_ATTACK).Trigger(card).Offering({scale}).Resolve();
  EXPECT_TRUE(scale.IsReason(REASON_DESTROY));
  // A new Spell to destroy, so that the next change of position goes unanswered because of the
  // turn limit and not for lack of a target.
  board.Place(opponent, LOCATION_PZONE, OfScale(1));
  board.ChangePosition(me, card, POS_FACEUP_DEFENSE).NeverOffering(card).Resolve();

  // Gone from the field before it resolves, it destroys nothing.
  Board gone;
  Card turned = gone.Place(me, LOCATION_MZONE, 17241941);
  Card spared = gone.Place(opponent, LOCATION_PZONE, OfScale(1));
  gone.ChangePosition(me, turned, POS_FACEUP_DEFENSE)
      .Trigger(turned)
      .Meanwhile([&] { Duel::SendtoHand(turned, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(spared.IsOnField());
}

TEST(Pendulums, TheNormalSummonedMonsterThatLeftIsNotTurned) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 17241941);
  board.Summon(card)
      .Trigger(card, 0)
      .Meanwhile([&] {
        Duel::SendtoHand(card, REASON_EFFECT);
        // The monster is back on the field in Attack Position, but as a new card. An effect that
        // still held it would turn it to Defense Position, so its position gives the answer.
        Duel::SpecialSummon(card, me, {.position = POS_FACEUP_ATTACK});
      })
      .Resolve();
  EXPECT_EQ(card.GetPosition(), POS_FACEUP_ATTACK);
}

TEST(Pendulums, SynchroMaterialFromTheExtraDeckIsBanished) {
  struct Case {
    Location from;
    bool material;
    Location to;
  };
  // The first row names its type because the element type of the braced list is deduced from it;
  // the bare braces after it could not supply one. Between them the rows show that banishing takes
  // both conditions: coming from the Extra Deck and being used as material.
  for (auto [from, material, to] : {Case{LOCATION_EXTRA, true, LOCATION_REMOVED},
                                    {LOCATION_HAND, true, LOCATION_EXTRA},
                                    {LOCATION_EXTRA, false, LOCATION_EXTRA}}) {
    Board board;
    Card card = board.Place(me, from, 17241941, from == LOCATION_EXTRA ? kFaceup : Lying{});
    Card scale = board.Place(me, LOCATION_PZONE, kScaleOne);
    board.Place(me, LOCATION_PZONE, kScaleEight);
    Card other = board.Place(me, LOCATION_MZONE);
    // The materials' Levels must add up to the Synchro Monster's. The 4 stands for the other
    // material, placed with the default Level, and the rest is read from the card itself.
    Card synchro =
        board.Place(me, LOCATION_EXTRA, {.type = TYPE_SYNCHRO, .level = card.GetLevel() + 4});
    Synchro::AddProcedure(synchro);
    board.SpecialSummon(scale).Choose(card).Resolve();
    if (material) {
      board.SpecialSummon(synchro).Choose({card, other}).Resolve();
    } else {
      // Destroyed as a monster, the card goes face-up to the Extra Deck as Pendulum monsters do,
      // and its effect for a destroyed scale is not offered.
      board.Destroy(opponent, card).NeverOffering(card).Resolve();
    }
    EXPECT_EQ(card.GetLocation(), to);
  }
}

TEST(Pendulums, DestroyedAsAScaleItReturnsTheOther) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, 17241941);
  Card other = board.Place(me, LOCATION_PZONE, kScaleOne);
  Card after = board.Place(me, LOCATION_HAND);  // its destruction need not be the last thing done
  board.DestroyAmidEffect(opponent, card, after).Trigger(card).Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
  // A different copy with another scale beside it: everything the effect needs is there again, so
  // the limit for the turn falls on the name and not on the single card.
  Card copy = board.Place(me, LOCATION_PZONE, 17241941);
  board.Place(me, LOCATION_PZONE, kScaleOne);
  board.Destroy(opponent, copy).NeverOffering(copy).Resolve();
}

TEST(Pendulums, DestroyedAsAScaleInTheDamageStepItStillReturnsTheOther) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, 17241941);
  Card other = board.Place(me, LOCATION_PZONE, kScaleOne);
  Card breaker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Quick(breaker, LOCATION_MZONE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetOperation([card](const Call&) { Duel::Destroy(card, REASON_EFFECT); })
      .Register();
  board.Attack(board.Place(me, LOCATION_MZONE), breaker)
      .RespondWhen([] { return Duel::IsDamageStep(); }, breaker)
      .Trigger(card)
      .Resolve();
  EXPECT_TRUE(other.IsLocation(LOCATION_HAND));
}

TEST(Pendulums, TheExtraDeckIsRefilledOnlyInTheTurnOfTheActivation) {
  Board board;
  // Stands in its zone without having been activated this turn, and is therefore refused, though
  // there are cards it could return.
  Card placed = board.Place(me, LOCATION_PZONE, 18210764);
  Card card = board.Place(me, LOCATION_HAND, 18210764);
  Card buried = board.Place(me, LOCATION_GRAVE, OfLevel(4));
  Card banished = board.Place(me, LOCATION_REMOVED, OfLevel(4));
  // A face-down banished card cannot be told to be a Pendulum monster, and a card of the same name
  // is left out as well: neither this one nor the next is in the list offered.
  board.Place(me, LOCATION_REMOVED, OfLevel(4), {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, 18210764);
  // The first activation puts the card in its zone as a scale; the second one, below, is the
  // effect it has there.
  board.Activate(card).Resolve();
  EXPECT_FALSE(board.CanActivate(placed));
  board.Activate(card)
      .Offering({buried, banished})
      .Choose(buried)
      .Inspect([] { EXPECT_TRUE(Duel::GetOperationInfo(1, CATEGORY_LEAVE_GRAVE)); })
      .Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_EXTRA) && buried.IsFaceup());
  EXPECT_FALSE(board.CanActivate(card));  // once per turn, with the banished one still there
  // Two turns on it is the same player's turn again and the limit for the turn is lifted. The
  // refusal that follows comes from the card having been activated in an earlier turn.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(card));
}

TEST(Pendulums, TheRefillNeedsItsScaleStillInPlace) {
  Board board;
  Card card = board.Place(me, LOCATION_HAND, 18210764);
  Card buried = board.Place(me, LOCATION_GRAVE, OfLevel(4));
  board.Activate(card).Resolve();
  // The target stays in the Graveyard throughout; what has gone by resolution is the scale itself.
  board.Activate(card).Meanwhile([&] { Duel::SendtoHand(card, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(buried.IsLocation(LOCATION_GRAVE));
}

TEST(Pendulums, ALevelOneFromTheExtraDeckIsBanishedWhenItLeaves) {
  // The effect must answer a Normal Summon and a Special Summon alike.
  for (bool normal : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_HAND, 18210764);
    Card wanted = board.Place(me, LOCATION_EXTRA, OfLevel(1), kFaceup);
    Card other = board.Place(me, LOCATION_EXTRA, OfLevel(1), kFaceup);
    // Neither this Level 2 nor the card with the summoned monster's own code may turn up among
    // those offered.
    board.Place(me, LOCATION_EXTRA, OfLevel(2), kFaceup);
    board.Place(me, LOCATION_EXTRA, 18210764, kFaceup);
    (normal ? board.Summon(card) : board.SummonByEffect(card))
        .Trigger(card)
        .Offering({wanted, other})
        .By(me)
        .Choose(wanted)
        .Resolve();
    EXPECT_TRUE(wanted.IsControler(me));
    // The banishing takes the place of whatever move takes the monster off the field, so even a
    // return to the hand ends there.
    board.SendToHand(opponent, wanted).Resolve();
    EXPECT_TRUE(wanted.IsLocation(LOCATION_REMOVED));
  }
  Board board;  // with its own Extra Monster Zone taken, no monster can come from the Extra Deck
  Card card = board.Place(me, LOCATION_HAND, 18210764);
  board.Place(me, LOCATION_EXTRA, OfLevel(1), kFaceup);
  board.Place(me, LOCATION_EMZONE);
  board.Summon(card).NeverOffering(card).Resolve();

  // Its own zone from the Extra Deck taken before it resolves, it summons nothing.
  Board taken;
  Card summoned = taken.Place(me, LOCATION_HAND, 18210764);
  Group waiting = taken.Fill(me, LOCATION_EXTRA, 2, OfLevel(1), kFaceup);
  taken.Summon(summoned)
      .Trigger(summoned)
      .Meanwhile([&] { taken.Place(me, LOCATION_EMZONE); })
      .Resolve();
  EXPECT_EQ(waiting.FilterCount([](Card c) { return c.IsLocation(LOCATION_EXTRA); }), 2);
}

TEST(Pendulums, CopiedScalesAreThoseOfTheResolutionAndEndWithTheTurn) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, 26638543);
  int printed = card.GetLeftScale();
  // Shares the card's own scales and stands on its side of the field; it is not offered as a
  // model.
  board.Place(me, LOCATION_PZONE, OfScale(printed));
  Card model = board.Place(opponent, LOCATION_PZONE, OfScale(9));
  board.Activate(card)
      .Offering({model})
      .Meanwhile([&] { step::Give(model, model, EFFECT_CHANGE_RSCALE, 2); })
      .Resolve();
  // Destroying the model afterwards shows that the values were fixed at resolution and do not
  // follow the card they came from.
  board.Destroy(me, model).Resolve();
  EXPECT_EQ(card.GetLeftScale(), 9);
  EXPECT_EQ(card.GetRightScale(), 2);
  // Gives the card another scale to copy, so that the limit for the turn is what stops it.
  board.Place(opponent, LOCATION_PZONE, OfScale(5));
  EXPECT_FALSE(board.CanActivate(card));  // once per turn
  board.EndTurn().Resolve();
  EXPECT_EQ(card.GetLeftScale(), printed);
}

// Banished and returned while its link waits, it is a new card that the link no longer holds, and
// keeps its own scales.
TEST(Pendulums, ACardThatLeftAndCameBackCopiesNoScale) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, 26638543);
  int printed = card.GetLeftScale();
  // Chosen to differ from the printed scale whatever that is; with equal scales a copy that did
  // take place would go unnoticed.
  board.Place(opponent, LOCATION_PZONE, OfScale(printed == 9 ? 2 : 9));
  board.Activate(card)
      .Meanwhile([&] {
        Duel::Remove(card, POS_FACEUP, REASON_EFFECT | REASON_TEMPORARY);
        Duel::ReturnToField(card);
      })
      .Resolve();
  // Unless the card is back in its zone, the scale read below would say nothing about the effect.
  ASSERT_TRUE(card.IsLocation(LOCATION_PZONE));
  EXPECT_EQ(card.GetLeftScale(), printed);
}

TEST(Pendulums, MatchingScalesGiveADirectAttackThatDestroysEveryScale) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 26638543);
  // A monster in the way: without the effect, the attack further down could not go straight to the
  // player.
  board.Place(opponent, LOCATION_MZONE);
  board.Place(opponent, LOCATION_PZONE, OfScale(1));
  Group scales = PlaceScales(board, 4, 5);
  EXPECT_EQ(card.GetAttack(), card.GetTextAttack());
  EXPECT_FALSE(card.IsHasEffect(EFFECT_DIRECT_ATTACK));
  // Only the right scale of the right card changes, from 5 to 4. It now equals the left card's 4,
  // which is what the bonus and the direct attack depend on.
  step::Give(scales[1], scales[1], EFFECT_CHANGE_RSCALE, 4);
  EXPECT_EQ(card.GetDefense(), card.GetTextDefense() + 400);
  board.Attack(card)
      .Inspect([] {
        std::optional<OperationInfo> info = Duel::GetOperationInfo(1, CATEGORY_DESTROY);
        // An ASSERT inside a lambda leaves just the lambda, which is enough to keep the next line
        // from reading an empty optional.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->count, 3);  // both players' scales
      })
      .Resolve();
  // The damage still includes the 400 bonus, so the scales are destroyed after it is dealt. Once
  // they are gone the bonus goes too, as the last check shows.
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - card.GetTextAttack() - 400);
  EXPECT_FALSE(Duel::IsExistingMatchingCard(Both(LOCATION_PZONE)));
  EXPECT_EQ(card.GetAttack(), card.GetTextAttack());
}

TEST(Pendulums, OnlyPendulumSummonedZombiesAreProtected) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, 13760677);
  board.Place(me, LOCATION_PZONE, kScaleEight);
  Group zombies = board.Fill(me, LOCATION_HAND, 2, {.race = RACE_ZOMBIE});
  Card warrior = board.Place(me, LOCATION_HAND);
  Card giant = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  // A Zombie summoned by an effect sets nothing off, and it stands on the field as the unprotected
  // one when the others arrive.
  board.SummonByEffect(zombies[0]).NeverOffering(card).Resolve();
  board.SpecialSummon(card).Choose({zombies[1], warrior}).Trigger(card).Resolve();
  // Three monsters face the same destruction: a Zombie summoned by an effect, one that was
  // Pendulum Summoned, and a Pendulum Summoned monster that is no Zombie. Only the second meets
  // both conditions.
  board.Destroy(opponent, zombies + warrior).Resolve();
  // Attacking into 3000 ATK would destroy the weaker Zombie in battle, so the protection must
  // cover battle as well as effects.
  board.Attack(zombies[1], giant).Resolve();
  EXPECT_TRUE(Duel::GetFieldGroup(me, LOCATION_MZONE).Equal(zombies[1]));
}

TEST(Pendulums, AScaleThatLeftProtectsNoZombie) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, 13760677);
  board.Place(me, LOCATION_PZONE, kScaleEight);
  Card zombie = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE});
  board.SpecialSummon(card)
      .Choose(zombie)
      .Trigger(card)
      .Meanwhile([&] { Duel::Destroy(card, REASON_EFFECT); })
      .Resolve();
  board.Destroy(opponent, zombie).Resolve();
  EXPECT_FALSE(zombie.IsOnField());
}

// A Zombie turned face-down meanwhile is passed over; the one beside it is still protected.
TEST(Pendulums, AZombieTurnedFaceDownIsNotProtected) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, 13760677);
  board.Place(me, LOCATION_PZONE, kScaleEight);
  Card zombie = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE});
  Card beside = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE});
  board.SpecialSummon(card)
      .Choose({zombie, beside})
      .Trigger(card)
      .Meanwhile([&] { Duel::ChangePosition(zombie, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  // Turned face-up again before the destruction, so that both Zombies are in the same state when
  // it comes and only the moment of resolution sets them apart.
  board.ChangePosition(me, zombie, POS_FACEUP_ATTACK).Resolve();
  board.Destroy(opponent, zombie + beside).Resolve();
  EXPECT_FALSE(zombie.IsOnField());
  EXPECT_TRUE(beside.IsOnField());
}

// Whether a summoned monster is a Zombie is asked as the link resolves: one that an answer made a
// Zombie is protected, one that it made a Warrior is not.
TEST(Pendulums, TheZombiesAreThoseOfTheResolution) {
  Board board;
  Card card = board.Place(me, LOCATION_PZONE, 13760677);
  board.Place(me, LOCATION_PZONE, kScaleEight);
  Card zombie = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE});
  Card warrior = board.Place(me, LOCATION_HAND, {.race = RACE_WARRIOR});
  board.SpecialSummon(card)
      .Choose({zombie, warrior})
      .Trigger(card)
      .Meanwhile([&] {
        board.Affect(zombie, EFFECT_CHANGE_RACE, RACE_WARRIOR);
        board.Affect(warrior, EFFECT_CHANGE_RACE, RACE_ZOMBIE);
      })
      .Resolve();
  board.Destroy(opponent, zombie + warrior).Resolve();
  EXPECT_FALSE(zombie.IsOnField());
  EXPECT_TRUE(warrior.IsOnField());
}

// What happens to a summoned Zombie while the link waits: turned face-down and up again, or taken,
// it is still a related face-up Zombie that its player Pendulum Summoned, and is protected;
// banished and returned, it is a new card and is not.
TEST(Pendulums, TheZombiesProtectedAreThoseStillTiedToTheLink) {
  struct Case {
    WhileItWaits meanwhile;
    bool protected_;
  };
  for (Case row :
       {Case{kTurnedFaceDownAndUp, true}, {kTaken, true}, {kBanishedAndReturned, false}}) {
    SCOPED_TRACE(row.meanwhile.what);
    Board board;
    Card card = board.Place(me, LOCATION_PZONE, 13760677);
    board.Place(me, LOCATION_PZONE, kScaleEight);
    Card zombie = board.Place(me, LOCATION_HAND, {.race = RACE_ZOMBIE});
    board.SpecialSummon(card)
        .Choose(zombie)
        .Trigger(card)
        .Meanwhile([&] { row.meanwhile.befalls(zombie); })
        .Resolve();
    // A Zombie that had failed to come back would also count as not being on the field and would
    // let the last row pass for the wrong reason. The check holds on either side of the field, as
    // a Zombie that was taken needs.
    ASSERT_TRUE(zombie.IsFaceup() && zombie.IsLocation(LOCATION_MZONE));
    board.Destroy(opponent, zombie).Resolve();
    EXPECT_EQ(zombie.IsOnField(), row.protected_);
  }
}

TEST(Pendulums, AWonBattleRecoversAPendulumMonster) {
  Board board;
  Card card = board.Place(me, LOCATION_MZONE, 13760677);
  Card wanted = board.Place(me, LOCATION_GRAVE, OfLevel(4));
  // A plain monster in the same Graveyard, which must not be offered.
  board.Place(me, LOCATION_GRAVE);
  Card victim = board.Place(opponent, LOCATION_MZONE);
  board.Attack(card, victim).Trigger(card).Offering({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
}

// While the recovery waits, only its target is asked again, as a target still related: a target
// no longer a Pendulum monster, or this card banished and returned, changes nothing; a target
// banished and put back in the Graveyard is a new card and stays there.
TEST(Pendulums, TheRecoveryAsksOnlyThatItsTargetIsStillRelated) {
  enum class Meanwhile { kTargetNoLongerPendulum, kThisCardBanishedAndReturned, kTargetMovedOn };
  for (Meanwhile meanwhile : {Meanwhile::kTargetNoLongerPendulum,
                              Meanwhile::kThisCardBanishedAndReturned, Meanwhile::kTargetMovedOn}) {
    SCOPED_TRACE(static_cast<int>(meanwhile));
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 13760677);
    Card wanted = board.Place(me, LOCATION_GRAVE, OfLevel(4));
    Card victim = board.Place(opponent, LOCATION_MZONE);
    board.Attack(card, victim)
        .Trigger(card)
        .Meanwhile([&] {
          switch (meanwhile) {
            case Meanwhile::kTargetNoLongerPendulum:
              board.Affect(wanted, EFFECT_REMOVE_TYPE, TYPE_PENDULUM);
              // Confirms that the target really lost the type; if it had not, its return to the
              // hand would prove nothing. A failure here leaves the lambda, and the rest of the
              // play still runs.
              ASSERT_FALSE(wanted.IsType(TYPE_PENDULUM));
              break;
            case Meanwhile::kThisCardBanishedAndReturned:
              BanishAndReturn(card);
              break;
            case Meanwhile::kTargetMovedOn:
              Duel::Remove(wanted, POS_FACEUP, REASON_EFFECT);
              Duel::SendtoGrave(wanted, REASON_EFFECT);
              break;
          }
        })
        .Resolve();
    EXPECT_EQ(wanted.IsLocation(LOCATION_HAND), meanwhile != Meanwhile::kTargetMovedOn);
  }
}

TEST(Pendulums, TheScaleDifferenceDecidesWhichLevelsAreSearched) {
  // The two middle values stand on either side of the border: 3 still belongs to the lower band, 4
  // already to the upper.
  for (int difference : {1, 3, 4, 6}) {
    SCOPED_TRACE(difference);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 17885118);
    Card copy = board.Place(me, LOCATION_HAND, 17885118);
    PlaceScales(board, 8, 8 - difference);
    Group deck;
    for (int level : {1, 2, 4, 5, 7, 8})
      deck.AddCard(board.Place(me, LOCATION_DECK, OfLevel(level)));
    // An index into the Levels 1, 2, 4, 5, 7 and 8. From index 1 the pair offered is Levels 2 and
    // 4, from index 3 it is 5 and 7. Levels 1 and 8 lie outside both bands and are not offered in
    // any round.
    int first = difference <= 3 ? 1 : 3;
    board.Activate(spell).Offering({deck[first], deck[first + 1]}).Choose(deck[first]).Resolve();
    EXPECT_TRUE(deck[first].IsLocation(LOCATION_HAND));
    EXPECT_TRUE(board.WasHinted(HINT_OPSELECTED, aux::Stringid(17885118, difference <= 3 ? 2 : 3)));
    EXPECT_FALSE(board.CanActivate(copy));  // though the other Level is still in the Deck
  }
}

TEST(Pendulums, ScalesThatAreEqualAtResolutionDestroyTwoCards) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 17885118);
  // Refused because there are no scales to compare; the opponent has no cards at this point
  // either.
  EXPECT_FALSE(board.CanActivate(spell));
  Group scales = PlaceScales(board, 1, 8);
  Card set = board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP});
  board.Activate(spell)
      .Meanwhile([&] { scales[0].UpdateScale(7); })
      .Offering({scales[0], scales[1], set})
      .Choose({scales[0], set})
      .Resolve();
  EXPECT_TRUE(scales[0].IsReason(REASON_DESTROY) && set.IsReason(REASON_DESTROY));
}

TEST(Pendulums, WideScalesReturnAndOneMayBeSummonedIfThereIsRoom) {
  for (bool room : {true, false}) {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 17885118);
    // A difference of 7, one more than the widest that still led to a search.
    Group scales = PlaceScales(board, 1, 8);
    // Five monsters fill the Main Monster Zones and leave no place for the summon.
    board.Fill(me, LOCATION_MZONE, room ? 0 : 5);
    // Both rounds share this beginning. The yes and the choice of a monster are added only when
    // there is room; otherwise both scales simply stay in the hand.
    Play play = board.Activate(spell).Choose(scales);
    (room ? play.Yes().Choose(scales[0]) : play).Resolve();
    EXPECT_EQ(scales[0].GetLocation(), room ? LOCATION_MZONE : LOCATION_HAND);
    EXPECT_TRUE(scales[1].IsLocation(LOCATION_HAND));
  }
}

TEST(Pendulums, MonstersBecomeScalesWhileTheyFitAndZonesLast) {
  // Being unscoped, the enum turns into a number by itself for SCOPED_TRACE, without the cast that
  // an enum class takes.
  enum Change { kNone, kZoneFilled, kFirstTurnedDown, kFirstTaken };
  for (Change change : {kNone, kZoneFilled, kFirstTurnedDown, kFirstTaken}) {
    SCOPED_TRACE(change);
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, 19501924);
    Card filler = board.Place(me, LOCATION_HAND, OfScale(1));
    Group monsters = board.Fill(me, LOCATION_MZONE, 2, OfLevel(4));
    board.Activate(spell)
        .InZone(2)
        .Choose(monsters)
        .Meanwhile([&] {
          // Takes one of the two Pendulum Zones, so that the first monster gets the last one and
          // the second stays where it is.
          if (change == kZoneFilled) Duel::MoveToField(filler, me, {.location = LOCATION_PZONE});
          // A first monster that is face-down, or under the opponent's control as in the next
          // line, no longer fits and is passed over. The second still moves, so one failure does
          // not stop the rest.
          if (change == kFirstTurnedDown) Duel::ChangePosition(monsters[0], POS_FACEDOWN_DEFENSE);
          if (change == kFirstTaken) Duel::GetControl(monsters[0], opponent);
        })
        .Resolve();
    EXPECT_EQ(monsters[0].IsLocation(LOCATION_PZONE), change == kNone || change == kZoneFilled);
    EXPECT_EQ(monsters[1].IsLocation(LOCATION_PZONE), change != kZoneFilled);
  }
}

TEST(Pendulums, FromTheHandTheMoveNeedsAZoneBesideThePendulumZone) {
  Board board;
  Card in_hand = board.Place(me, LOCATION_HAND, 19501924);
  Card set = board.Place(me, LOCATION_SZONE, 19501924, {.sequence = 1});
  board.Place(me, LOCATION_MZONE, OfLevel(4));
  // With the set Spell this takes four of the five zones, and the one still free is a Pendulum
  // Zone. Played from the hand, the Spell would have to occupy it itself; the set copy already has
  // its own zone and leaves it to the monster.
  board.Fill(me, LOCATION_SZONE, 3, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(in_hand));
  EXPECT_TRUE(board.CanActivate(set));
  // The last zone is gone, and with it the set copy's only place to put a monster.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_TRAP});
  EXPECT_FALSE(board.CanActivate(set));
}

TEST(Pendulums, OnlyOneCardOfTheNameMovesMonstersATurn) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 19501924);
  Card copy = board.Place(me, LOCATION_HAND, 19501924);
  // One monster moves and the other stays, with a Pendulum Zone still free. The copy has all it
  // needs and is stopped by the limit on the name.
  Group monsters = board.Fill(me, LOCATION_MZONE, 2, OfLevel(4));
  board.Activate(spell).Choose(monsters[0]).Resolve();
  EXPECT_TRUE(monsters[0].IsLocation(LOCATION_PZONE));
  EXPECT_FALSE(board.CanActivate(copy));
}

TEST(Pendulums, AllNormalMonstersGainAttackButOnlyYouAreSparedDamage) {
  Board board;
  board.Place(me, LOCATION_PZONE, 21970285);
  Card weak = board.Place(me, LOCATION_MZONE, {.attack = 500});
  // An Effect Monster, so its ATK stays at 2000 while the Normal Monsters on both sides gain 200.
  Card strong = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 2000});
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  EXPECT_EQ(weak.GetAttack(), 700);
  // The attacker has 700 ATK against 1200 and loses the battle; the 500 points of damage are what
  // the scale spares its player.
  board.Attack(weak, theirs).Resolve();
  board.Attack(strong, theirs).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 8000);
  // The opponent's monster gains the bonus as well, 1000 becoming 1200, so the stronger attacker
  // deals 2000 - 1200 = 800 and 7200 is left.
  EXPECT_EQ(Duel::GetLP(opponent), 7200);
}

TEST(Pendulums, ImmunityStopsOnlyActivatedEffectsOfOtherKindsOfMonster) {
  constexpr CardType kMonster = TYPE_MONSTER | TYPE_EFFECT;
  for (CardType type : {kMonster, kMonster | TYPE_PENDULUM, TYPE_SPELL, TYPE_TRAP}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 23220863);
    // An effect that applies without being activated, from the very kind of monster whose
    // activated effects are blocked. The loss of 100 ATK must get through.
    FieldEffect(board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}), LOCATION_MZONE,
                EFFECT_UPDATE_ATTACK)
        .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
        .SetValue(-100)
        .Register();
    EXPECT_EQ(card.GetAttack(), card.GetTextAttack() - 100);
    board
        .Do(
            opponent, [&](const Call&) { Duel::Destroy(card, REASON_EFFECT); }, type)
        .Resolve();
    EXPECT_EQ(card.IsOnField(), type == kMonster);
  }
}

TEST(Pendulums, DestroyingBothScalesLeavesOnlyPendulumSummons) {
  for (bool one_gone : {false, true}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, 2359348, {.sequence = 2});
    Group scales = PlaceScales(board, 1, 8);
    EXPECT_FALSE(board.CanActivate(trap));
    board.Place(me, LOCATION_MZONE, OfLevel(4));
    // Face-down it does not count, so the trap still sees one Pendulum monster. Turning it face-up
    // below makes the second and allows the activation.
    Card hidden = board.Place(me, LOCATION_MZONE, OfLevel(4), kSet);
    EXPECT_FALSE(board.CanActivate(trap));
    board.Reposition(hidden).Resolve();
    board.Activate(trap)
        .Meanwhile([&] {
          // With one scale gone by resolution the other is not destroyed, and the ban on summons
          // does not come into force either.
          if (one_gone) Duel::SendtoHand(scales[0], REASON_EFFECT);
        })
        .Resolve();
    EXPECT_EQ(scales[1].IsOnField(), one_gone);
    for (Player player : {me, opponent}) {
      Card monster = board.Place(player, LOCATION_HAND);
      // The ban falls on both players. The same monster is asked about twice, as a Special Summon
      // of no particular kind and as a Pendulum Summon, and the second must be allowed in both
      // rounds.
      EXPECT_EQ(Duel::IsPlayerCanSpecialSummon(player, monster), one_gone);
      EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(player, monster, {.type = SUMMON_TYPE_PENDULUM}));
    }
  }
}

TEST(Pendulums, ItIsHalvedOnlyWhileItBattlesAFaceupPendulumMonster) {
  for (bool faceup : {true, false}) {
    Board board;
    Card card = board.Place(me, LOCATION_MZONE, 2396042);
    Card wall = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_PENDULUM, .defense = 3000},
                            faceup ? Lying{.position = POS_FACEUP_DEFENSE} : kSet);
    board.Attack(card, wall).Resolve();
    // The attacker pays the gap to 3000 DEF: 8000 - (3000 - ATK) is 5000 + ATK. Against a face-up
    // wall half the ATK counts; a wall that was face-down when attacked leaves it whole.
    EXPECT_EQ(Duel::GetLP(me), 5000 + card.GetTextAttack() / (faceup ? 2 : 1));
    // The halving ends with the battle.
    EXPECT_EQ(card.GetAttack(), card.GetTextAttack());
  }
  Board board({.turn_player = opponent});  // turned face-down before it resolves, it keeps its DEF
  Card card = board.Place(me, LOCATION_MZONE, 2396042);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_PENDULUM, .attack = 1000});
  board.Attack(attacker, card)
      .Meanwhile([&] { Duel::ChangePosition(card, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(card.IsOnField());
}

TEST(Pendulums, OneMonsterATurnGoesFromTheDeckToTheExtraDeck) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, 26237713);
  Card copy = board.Place(me, LOCATION_HAND, 26237713);
  // A monster without the Pendulum type does not make the Spell playable.
  board.Place(me, LOCATION_DECK);
  EXPECT_FALSE(board.CanActivate(spell));
  // One of the two stays behind in the Deck, so the second copy is refused by the limit and not
  // for lack of a target.
  Group monsters = board.Fill(me, LOCATION_DECK, 2, OfLevel(4));
  board.Activate(spell).Choose(monsters[0]).Resolve();
  EXPECT_TRUE(monsters[0].IsLocation(LOCATION_EXTRA) && monsters[0].IsFaceup());
  EXPECT_FALSE(board.CanActivate(copy));
}

// What is searched or summoned at resolution is declared for no player, whoever uses the card:
// here its user is the opponent.
TEST(Pendulums, WhatIsChosenAtResolutionIsDeclaredForNoPlayer) {
  for (Location zone : {LOCATION_PZONE, LOCATION_MZONE}) {
    SCOPED_TRACE(zone == LOCATION_PZONE ? "the scale's search" : "the monster's search");
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, zone, 10239627);
    // Fits the scale's search and the monster's alike, so the two rounds can expect the same
    // declaration.
    board.Place(opponent, LOCATION_DECK,
                {.type = TYPE_PENDULUM, .race = RACE_SPELLCASTER, .level = 1});
    card.AddCounter(COUNTER_SPELL, 3);
    board.Activate(card)
        .Inspect([] { ExpectDeclaredFrom(0, CATEGORY_TOHAND, 1, PLAYER_0, LOCATION_DECK); })
        .Resolve();
  }
  {
    SCOPED_TRACE("the Level 1 from the Extra Deck");
    Board board({.turn_player = opponent});
    Card card = board.Place(opponent, LOCATION_HAND, 18210764);
    // The only monster that could be summoned, so the play goes through without naming a choice.
    board.Place(opponent, LOCATION_EXTRA, OfLevel(1), kFaceup);
    board.Summon(card)
        .Trigger(card)
        .Inspect(
            [] { ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_EXTRA); })
        .Resolve();
  }
}

}  // namespace

/*
 * Drives a simulated duel through cards that bring back monsters from the Graveyard, from
 * banishment or from under an Xyz Monster, and checks where every card of interest ends up. A test
 * builds a fresh Board, places cards straight into their zones, activates the card under test and
 * queues the players' answers in the order the questions come; Resolve then plays it out before
 * the expectations read locations, control and counts. Many tests first arrange that one condition
 * alone can decide the result, so that a refusal has a single explanation. Small helpers build up
 * the state some cards look back on: monsters lost from the field, the opponent's Special Summons
 * this turn, and a Link Monster with a real summon behind it.
 */
#include "board.h"
#include "while_it_waits.h"

namespace {

// Place takes one of these passcodes for a card whose own effects are wanted, or a Plain for one
// described just by its type, level, race or attribute.
constexpr Passcode kReturnFusion = 1896112, kLonelyRevival = 14816688, kGreatLoss = 16832845,
                   kDetach = 17008760, kTally = 17269895, kLaterRevival = 17688543,
                   kHalfLife = 27174286, kLinkReturn = 28279365;

constexpr Plain kEffect = {.type = TYPE_EFFECT};
constexpr Plain kFusion = {.type = TYPE_FUSION | TYPE_EFFECT, .level = 6};
constexpr Plain kDarkSynchro = {
    .type = TYPE_SYNCHRO | TYPE_EFFECT, .attribute = ATTRIBUTE_DARK, .level = 8};

// ---- Revival while you control no monster, and the Graveyard effect

TEST(BanishedRevival, TheLonelyRevivalNeedsAnEmptyMonsterZone) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kLonelyRevival);
  // A monster waits in the Graveyard from the start, so the answers below depend on the Monster
  // Zones alone. The opponent's monster placed next does not stand in the way.
  board.Place(me, LOCATION_GRAVE);
  board.Place(opponent, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(spell));
  // A face-down monster counts as control too, so a test for face-up monsters alone would wrongly
  // allow the activation here.
  Card hidden = board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(spell));
  Duel::SendtoGrave(hidden, REASON_RULE);
  board.Place(opponent, LOCATION_GRAVE);
  EXPECT_TRUE(board.CanActivate(spell));
}

TEST(BanishedRevival, TheLonelyRevivalComesNegatedAndIsBanishedAtTheEndPhase) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kLonelyRevival);
  Card monster = board.Place(me, LOCATION_GRAVE, kEffect);
  board.Activate(spell).Resolve();
  ASSERT_TRUE(monster.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(monster.IsDisabled());
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_REMOVED) && monster.IsFaceup());
}

// The trip through the hand makes the monster a new card to the spell, so both the negation and
// the End Phase banishment lose hold of it. A revival that remembered the card without noticing
// that it had moved would fail here.
TEST(BanishedRevival, AMonsterThatLeftAndCameBackIsNotBanished) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kLonelyRevival);
  Card monster = board.Place(me, LOCATION_GRAVE, kEffect);
  board.Activate(spell).Resolve();
  board.SendToHand(me, monster).Resolve();
  board.SummonByEffect(monster).Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(monster.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(monster.IsDisabled());
}

TEST(BanishedRevival, FromTheGraveyardACardIsTradedForADrawAndAHandCardAtTheEndPhase) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kLonelyRevival);
  Card copy = board.Place(me, LOCATION_GRAVE, kLonelyRevival);
  Card mine = board.Place(me, LOCATION_MZONE);
  board.Place(opponent, LOCATION_MZONE);
  Card kept = board.Place(me, LOCATION_HAND);
  Card lost = board.Place(me, LOCATION_HAND);
  // Taken before the activation so the exchange can be measured: the monster goes into the Deck
  // (+1) and one card is drawn (-1), which leaves the count unchanged.
  int deck = Duel::GetFieldGroupCount(me, LOCATION_DECK);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(mine.IsLocation(LOCATION_DECK));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_DECK), deck);  // one in, one drawn
  // The two cards placed in the hand plus the one drawn.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 3);
  // Gives the second copy a card on the field to trade, now that the monster is gone, so the
  // refusal below cannot come from a lack of one.
  board.Place(me, LOCATION_SZONE, {.type = TYPE_SPELL | TYPE_CONTINUOUS}, {.position = POS_FACEUP});
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
  // Three cards are in hand at the End Phase, so the player is asked which one to banish.
  board.EndTurn().Choose(lost).Resolve();
  EXPECT_TRUE(lost.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(kept.IsLocation(LOCATION_HAND));
}

TEST(BanishedRevival, TheGraveyardEffectNeedsAPlayerWhoCanDraw) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kLonelyRevival);
  board.Place(me, LOCATION_MZONE);
  EXPECT_TRUE(board.CanActivate(spell));
  // The same board allowed the activation a line earlier, so the ban on drawing is the one thing
  // that turns the answer.
  board.Affect(me, EFFECT_CANNOT_DRAW);
  EXPECT_FALSE(board.CanActivate(spell));
}

TEST(BanishedRevival, TheHandIsStillBanishedFromWhenTheTargetIsGone) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kLonelyRevival);
  Card mine = board.Place(me, LOCATION_MZONE);
  Card card = board.Place(me, LOCATION_HAND);
  // Meanwhile acts between activation and resolution. With the target already in the Graveyard
  // nothing goes back to the Deck and nothing is drawn, so the hand stays at one card, yet the End
  // Phase banishment is still set up and takes that card.
  board.Activate(spell).Meanwhile([&] { Duel::SendtoGrave(mine, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 1);
  board.EndTurn().Resolve();
  EXPECT_TRUE(card.IsLocation(LOCATION_REMOVED));
}

// ---- Both players' great losses

void Lose(Board& board, Player player, const Plain& plain) {
  // The monster is destroyed by an effect of its own controller, which still counts as a loss for
  // that player: what matters is who held it, not who destroyed it. It also leaves a monster in
  // that player's Graveyard, which later counts in the tests must allow for.
  Card monster = board.Place(player, LOCATION_MZONE, plain);
  board.Destroy(player, monster).Resolve();
}

TEST(BanishedRevival, TheGreatLossNeedsEachPlayerToLoseAPrintedLevelSevenFromTheField) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kGreatLoss);
  // There is something to banish from the outset, so each refusal up to the first success comes
  // from the record of losses.
  board.Place(me, LOCATION_GRAVE);
  Lose(board, me, {.level = 7});
  EXPECT_FALSE(board.CanActivate(trap));
  // Level 6 is one short, so the opponent's half of the condition stays open although yours is
  // met.
  Lose(board, opponent, {.level = 6});
  EXPECT_FALSE(board.CanActivate(trap));
  board
      .Do(opponent,
          [&](const Call&) {
            // High enough in Level, but it goes to the Graveyard from the hand, and only a monster
            // lost from the field counts.
            Duel::SendtoGrave(board.Place(opponent, LOCATION_HAND, {.level = 8}), REASON_EFFECT);
          })
      .Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
  Card lowered = board.Place(opponent, LOCATION_MZONE, {.level = 7});
  // The printed Level is 7 while the current one becomes 3. The loss still counts, so the record
  // has to read the printed Level and not the one held on the field.
  board.Affect(lowered, EFFECT_CHANGE_LEVEL, 3);
  board.Destroy(me, lowered).Resolve();
  EXPECT_TRUE(board.CanActivate(trap));
  Duel::Remove(Duel::GetFieldGroup(me, LOCATION_GRAVE), POS_FACEUP, REASON_RULE);
  EXPECT_TRUE(board.CanActivate(trap));  // the opponent's Graveyard is enough
  // Two ends of turn lead back to your own turn. The opponent's Graveyard still holds monsters, so
  // what has gone by then is the record of losses, not the material for the effect.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(trap));  // the record starts again each turn
}

// A monster counts for the player who controlled it as it left the field, not for its owner.
TEST(BanishedRevival, TheGreatLossCountsATakenMonsterForWhoeverHeldIt) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kGreatLoss);
  board.Place(me, LOCATION_GRAVE);
  // The opponent's half is met first, so from here on the trap waits for a loss on your side
  // alone.
  Lose(board, opponent, {.level = 7});
  Card mine = board.Place(me, LOCATION_MZONE, {.level = 7});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.level = 7});
  board.Do(me, [mine](const Call&) { TakeIt(mine); }).Resolve();
  // You own this monster but the opponent holds it as it is destroyed, so it is a second loss for
  // the opponent and your side still has none. Counting by owner would already allow the trap.
  board.Destroy(opponent, mine).Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
  board.Do(me, [theirs](const Call&) { TakeIt(theirs); }).Resolve();
  // The mirror case: held by you as it leaves, it completes your half, even though it lands in its
  // owner's Graveyard.
  board.Destroy(opponent, theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE) && theirs.IsControler(opponent));
  EXPECT_TRUE(board.CanActivate(trap));
}

// Accepting or declining decides the summon alone; the banishment happens either way, which is why
// both answers run through the same expectations.
TEST(BanishedRevival, TheGreatLossBanishesBothGraveyardsAndRaisesTheHighestSpellcaster) {
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kGreatLoss);
    Lose(board, me, {.level = 7});
    Lose(board, opponent, {.level = 7});
    // Your Spellcaster is Level 5 and the opponent's Level 6, so the higher one is taken without a
    // choice, from whichever Graveyard it came. The Level 7 monsters lost above do not compete
    // with it.
    Card mine = board.Place(me, LOCATION_GRAVE, {.race = RACE_SPELLCASTER, .level = 5});
    Card theirs = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_SPELLCASTER, .level = 6});
    Card spell = board.Place(opponent, LOCATION_GRAVE, {.type = TYPE_SPELL});
    Play play = board.Activate(trap);
    (accepted ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE), 1);  // the trap itself
    // Monsters are banished and a Spell Card is left behind, so this Graveyard does not end up
    // empty.
    EXPECT_TRUE(spell.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(mine.IsLocation(LOCATION_REMOVED));
    EXPECT_EQ(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(me), accepted);
  }
}

TEST(BanishedRevival, TheGreatLossDeclaresTheBanishForTheSideWhoseGraveyardItEmpties) {
  // The loop value is the Graveyard cleared before the activation; PLAYER_NONE leaves both filled.
  // Clearing one does not undo the losses, so the trap can be activated in all three rounds.
  for (Player emptied : {me, opponent, PLAYER_NONE}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kGreatLoss);
    Lose(board, me, {.level = 7});
    Lose(board, opponent, {.level = 7});
    if (emptied != PLAYER_NONE)
      Duel::Remove(Duel::GetFieldGroup(emptied, LOCATION_GRAVE), POS_FACEUP, REASON_RULE);
    // The declaration must name the side that still has monsters: clear yours and it names the
    // opponent, clear the opponent's and it names you, clear neither and it names PLAYER_ALL.
    Player whose = emptied == PLAYER_NONE ? PLAYER_ALL : emptied.Opponent();
    board.Activate(trap)
        .Inspect([whose] {
          std::optional<OperationInfo> info = Duel::GetOperationInfo(0, CATEGORY_REMOVE);
          ASSERT_TRUE(info.has_value());
          EXPECT_EQ(std::tuple(info->player, info->places()), std::tuple(whose, LOCATION_GRAVE));
        })
        .Resolve();
  }
}

TEST(BanishedRevival, TheGreatLossAsksNothingOfAPlayerWhoCannotSummon) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kGreatLoss);
  Lose(board, me, {.level = 7});
  Lose(board, opponent, {.level = 7});
  Card caster = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_SPELLCASTER});
  // The lock rules out the summon, so no yes-or-no answer is queued. The banishment must still go
  // through without the question.
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  board.Activate(trap).Resolve();
  EXPECT_TRUE(caster.IsLocation(LOCATION_REMOVED));
}

TEST(BanishedRevival, TheGreatLossLetsThePlayerPickAmongEqualSpellcasters) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kGreatLoss);
  Lose(board, me, {.level = 7});
  Lose(board, opponent, {.level = 7});
  // The Level 4 monster is below the two Level 6 ones, which tie for the highest. Such a tie is
  // what makes the player choose, and the pick may come from the opponent's Graveyard.
  board.Place(me, LOCATION_GRAVE, {.race = RACE_SPELLCASTER, .level = 4});
  Card picked = board.Place(opponent, LOCATION_GRAVE, {.race = RACE_SPELLCASTER, .level = 6});
  board.Place(me, LOCATION_GRAVE, {.race = RACE_SPELLCASTER, .level = 6});
  board.Activate(trap).Yes().Choose(picked).Resolve();
  EXPECT_TRUE(picked.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

// ---- A detached material summoned face-down or Set

TEST(BanishedRevival, TheDetachedMonsterIsSummonedFaceDownAndShown) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDetach);
  Card copy = board.Place(me, LOCATION_HAND, kDetach);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  Card material = board.Attach(xyz);
  // A second material makes the choice of which to detach a real one. It is also still attached
  // after the spell resolves, so the refusal of the copy at the end is not for want of a material.
  board.Attach(xyz);
  board.Activate(spell).Choose(material).Yes().Resolve();
  EXPECT_TRUE(material.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(material.IsPosition(POS_FACEDOWN_DEFENSE) && material.IsControler(me));
  // The monster lies face-down on the field, so the opponent must have been shown it for the
  // summon to be verifiable.
  EXPECT_TRUE(board.WasShown(material, opponent));
  EXPECT_FALSE(board.CanActivate(copy));
}

// A monster and a Spell material lead to different offers, a face-down summon or a Set. Refusing
// the first must not fall through to the second.
TEST(BanishedRevival, ADeclinedMonsterIsNotSetButASpellMaterialIs) {
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kDetach);
    Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
    Card material = board.Attach(xyz);
    board.Activate(spell).No().Resolve();  // and no second question
    EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE));
  }
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kDetach);
    Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
    // A Spell material goes to the Graveyard and from there face-down to the Spell & Trap Zone,
    // after a single yes.
    Card material = board.Attach(xyz, {.type = TYPE_SPELL});
    board.Activate(spell).Yes().Resolve();
    EXPECT_TRUE(material.IsLocation(LOCATION_SZONE) && material.IsFacedown());
  }
}

TEST(BanishedRevival, AMaterialThatGoesToTheOpponentsGraveyardStaysThere) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kDetach);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  // Neither Xyz Monster holds a material yet, so there is nothing to detach.
  EXPECT_FALSE(board.CanActivate(spell));
  Card theirs = board.Attach(xyz);
  // Takes the first material off again, so the card attached next is the only one there and
  // detaching it needs no choice.
  Duel::SendtoGrave(theirs, REASON_RULE);
  Card owned = board.Place(opponent, LOCATION_HAND);
  // The material is attached to your monster but owned by the opponent, so once detached it goes
  // to the opponent's Graveyard. No answer is queued below because nothing may be offered for it.
  Duel::Overlay(xyz, owned);
  board.Activate(spell).Resolve();
  EXPECT_TRUE(owned.IsLocation(LOCATION_GRAVE) && owned.IsControler(opponent));
}

// ---- Effects by the opponent's Special Summons this turn

void OpponentSummons(Board& board, int count) {
  while (count > 0) {
    // Five Main Monster Zones limit one batch to five monsters, so ten summons run as two batches
    // of five. Each monster counts by itself: a single batch of five is enough for the tests that
    // need five.
    int now = std::min(count, 5);
    Group monsters = board.Fill(opponent, LOCATION_HAND, now);
    board
        .Do(opponent,
            [monsters](const Call&) {
              // Clears the opponent's field first, or the second batch would find no room.
              // Whatever the opponent had there goes to the Graveyard as well, and what remains
              // afterwards is the last batch alone.
              Duel::SendtoGrave(Duel::GetFieldGroup(opponent, LOCATION_MZONE), REASON_EFFECT);
              Duel::SpecialSummon(monsters, opponent);
            })
        .Resolve();
    count -= now;
  }
}

TEST(BanishedRevival, TheTallyCountsOnlyTheOpponentsSummons) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTally);
  // A target is present from the start, so both refusals below come from the count.
  board.Place(me, LOCATION_REMOVED, kDarkSynchro);
  EXPECT_FALSE(board.CanActivate(trap));
  // Three summons of your own would pass the lowest step if the count did not ask who summoned.
  Group mine = board.Fill(me, LOCATION_HAND, 3);
  board.Do(me, [mine](const Call&) { Duel::SpecialSummon(mine, me); }).Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
  OpponentSummons(board, 1);
  EXPECT_TRUE(board.CanActivate(trap));
}

TEST(BanishedRevival, OneSummonBringsBackADarkSynchro) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTally);
  Card copy = board.Place(me, LOCATION_SZONE, kTally);
  // Three near misses follow: a Synchro Monster of the wrong attribute, a DARK Synchro Monster
  // banished face-down, and a DARK monster in the Graveyard that is no Synchro Monster. With one
  // summon on the count, none of them makes the trap usable.
  board.Place(me, LOCATION_REMOVED,
              {.type = TYPE_SYNCHRO | TYPE_EFFECT, .attribute = ATTRIBUTE_LIGHT});
  board.Place(me, LOCATION_REMOVED, kDarkSynchro, {.position = POS_FACEDOWN});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  Card dragon = board.Place(me, LOCATION_MZONE, CARD_RED_DRAGON_ARCHFIEND);
  OpponentSummons(board, 1);
  EXPECT_FALSE(board.CanActivate(trap));
  Card synchro = board.Place(me, LOCATION_GRAVE, kDarkSynchro);
  // One candidate lies in the Graveyard and one is banished, so the choice spans both places, and
  // the one not picked must stay where it is.
  Card other = board.Place(me, LOCATION_REMOVED, kDarkSynchro);
  board.Activate(trap).Choose(synchro).Resolve();
  EXPECT_TRUE(synchro.IsLocation(LOCATION_MZONE) && synchro.IsControler(me));
  EXPECT_TRUE(other.IsLocation(LOCATION_REMOVED));
  // A fresh target for the second copy, so that its refusal can come from the limit alone.
  board.Place(me, LOCATION_GRAVE, kDarkSynchro);
  EXPECT_FALSE(board.CanActivate(copy));  // once per turn by name
  board.Destroy(opponent, dragon).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));  // no immunity below three
}

TEST(BanishedRevival, TheTallyDeclaresTheRevivalAndFromFiveTheTurningOfTheirMonsters) {
  // Four and five sit on either side of the step that turns monsters face-down. No DARK Synchro
  // Monster is placed, yet the trap can be activated: from three summons on it does not need a
  // monster to revive. The revival is declared all the same.
  for (int summons : {4, 5}) {
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kTally);
    OpponentSummons(board, summons);
    board.Activate(trap)
        .Inspect([summons] {
          ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_GRAVE | LOCATION_REMOVED);
          if (summons < 5) {
            ExpectUndeclared(0, CATEGORY_POSITION);
          } else {
            ExpectDeclaredFrom(0, CATEGORY_POSITION, 1, opponent, LOCATION_MZONE);
          }
        })
        .Resolve();
  }
}

TEST(BanishedRevival, ThreeSummonsMakeTheArchfiendUnaffectedUntilTheEndOfYourNextTurn) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTally);
  Card dragon = board.Place(me, LOCATION_MZONE, CARD_RED_DRAGON_ARCHFIEND);
  Card other = board.Place(me, LOCATION_MZONE);
  OpponentSummons(board, 3);
  board.Activate(trap).Resolve();
  // The opponent's three monsters are still face-up, because turning them down belongs to the step
  // at five.
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(opponent, LOCATION_MZONE).Where(&Card::IsFaceup)), 3);
  // Both are destroyed by the same effect, so the survival of one and the loss of the other shows
  // that the protection follows the name and does not cover your whole field.
  board.Destroy(opponent, Group::FromCards({dragon, other})).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(other.IsLocation(LOCATION_GRAVE));
  // This one arrives after the trap has resolved and is covered as well, so the protection cannot
  // be a mark put once on the monsters present at that time.
  Card later = board.Place(me, LOCATION_MZONE, CARD_RED_DRAGON_ARCHFIEND);
  board.EndTurn().Resolve();
  board.Destroy(opponent, later).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_MZONE));
  // Counting your turn of activation as the first, the protection holds through the opponent's
  // second and your third, and is gone in the fourth, where both monsters can be destroyed.
  board.EndTurn().Resolve();
  board.Destroy(opponent, later).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_MZONE));
  board.EndTurn().Resolve();
  board.Destroy(opponent, later).Resolve();
  EXPECT_TRUE(later.IsLocation(LOCATION_GRAVE));
  board.Destroy(me, dragon).Resolve();
  EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
}

// A Set Trap of the opponent's that answers only the activation of a card.
Card Answer(Board& board) {
  Card trap =
      board.Place(opponent, LOCATION_SZONE, {.type = TYPE_TRAP}, {.position = POS_FACEDOWN});
  Activation(trap, EVENT_CHAINING).Register();
  return trap;
}

TEST(BanishedRevival, FiveSummonsTurnTheOpponentsMonstersFaceDown) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTally);
  OpponentSummons(board, 5);
  // At five summons the opponent may still answer the activation; the same Trap Card is the one
  // that must not be offered a chance at ten.
  board.Activate(trap).Respond(Answer(board)).Resolve();
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(opponent, LOCATION_MZONE).Where([](Card c) {
              return c.IsPosition(POS_FACEDOWN_DEFENSE);
            })),
            5);
}

// The steps read nothing of the card itself: gone from the field while its activation waits, it
// still turns the opponent's monsters face-down.
TEST(BanishedRevival, TheTallyGoneWhileItWaitsStillTurns) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTally);
  OpponentSummons(board, 5);
  board.Activate(trap).Meanwhile([&] { Duel::SendtoHand(trap, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(trap.IsLocation(LOCATION_HAND));
  EXPECT_EQ(Duel::GetMatchingGroupCount(Own(opponent, LOCATION_MZONE).Where([](Card c) {
              return c.IsPosition(POS_FACEDOWN_DEFENSE);
            })),
            5);
}

TEST(BanishedRevival, TenSummonsLetNothingAnswerTheActivation) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kTally);
  OpponentSummons(board, 10);
  // Fails if the opponent is offered the Trap Card at all, which is stricter than the opponent
  // simply declining to use it.
  board.Activate(trap).NeverOffering(Answer(board)).Resolve();
}

// ---- A revival at your next Standby Phase

TEST(BanishedRevival, TheLaterRevivalComesAtYourNextStandbyPhase) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLaterRevival);
  board.Fill(me, LOCATION_MZONE, 5);  // no room now: it is not asked
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  board.Activate(trap).Resolve();
  // Clears the field so there is room by the time of the revival. Room is looked at when the
  // monster comes, not when the trap is activated.
  Duel::SendtoGrave(Duel::GetFieldGroup(me, LOCATION_MZONE), REASON_RULE);
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));  // not in the opponent's Standby Phase
  board.EndTurn().Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE) && theirs.IsControler(me));
}

// With that Standby Phase skipped, it comes in the next one of the player's that is played.
TEST(BanishedRevival, TheLaterRevivalOutlastsASkippedStandbyPhase) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLaterRevival);
  Card skip = board.Place(me, LOCATION_SZONE, 23471572);
  Card mine = board.Place(me, LOCATION_GRAVE);
  board.Activate(trap).Resolve();
  board.Activate(skip).Resolve();
  // Three ends of turn pass through the opponent's turn, your turn with its Standby Phase skipped,
  // and the opponent's next turn. The fourth, below, reaches your first Standby Phase that is
  // played.
  for (int turn = 3; turn < 6; ++turn) board.EndTurn().Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  board.EndTurn().Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

// My next Standby Phase that is played uses the revival up even where I cannot summon there: it
// comes in no later one.
TEST(BanishedRevival, TheLaterRevivalKeptFromYourNextStandbyPhaseDoesNotComeLater) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLaterRevival);
  Card mine = board.Place(me, LOCATION_GRAVE);
  board.Activate(trap).Resolve();
  board.EndTurn().Resolve();
  // Added in the opponent's turn, after the trap has resolved, so it affects the delayed summon
  // and not the activation.
  Effect lock = board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON);
  board.EndTurn().Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
  lock.Reset();
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  // Confirms that the two extra turns did lead back to your own turn, so another Standby Phase of
  // yours has passed without the monster coming.
  EXPECT_TRUE(Duel::IsTurnPlayer(me));
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

TEST(BanishedRevival, TheLaterRevivalAsksASummoningConditionAboutYourField) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLaterRevival);
  Card theirs = board.Place(opponent, LOCATION_GRAVE);
  // The condition allows a summon to the opponent's field and refuses one to yours. The refusal
  // that follows shows that the trap asks about the field the monster would really land on.
  SingleEffect(theirs, EFFECT_SPSUMMON_CONDITION)
      .SetValue([](Effect, Effect, Player, SummonType, Position, Player to) { return to != me; })
      .Register();
  EXPECT_FALSE(board.CanActivate(trap));
}

TEST(BanishedRevival, InTheOpponentsTurnItWaitsForYourFollowingTurn) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kLaterRevival);
  Card mine = board.Place(me, LOCATION_GRAVE);
  board.Activate(trap).Resolve();
  // A single end of turn is enough, since the turn after the opponent's is already yours.
  board.EndTurn().Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

TEST(BanishedRevival, InYourDrawPhaseItComesTheSameTurn) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kLaterRevival);
  Card mine = board.Place(me, LOCATION_GRAVE);
  // The turn passes to you and the trap answers in the Draw Phase. The Standby Phase comes next in
  // that same turn, so it must count as the next one and not be put off for a round.
  board.EndTurn().By(me).RespondWhen([] { return Duel::IsPhase(PHASE_DRAW); }, trap).Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_MZONE));
}

TEST(BanishedRevival, AMonsterThatLeftTheGraveyardIsNotRevived) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLaterRevival);
  Card mine = board.Place(me, LOCATION_GRAVE);
  board.Activate(trap).Resolve();
  // The monster ends up in the same Graveyard, but having left it once it is no longer the card
  // the trap was aimed at.
  Duel::SendtoHand(mine, REASON_RULE);
  Duel::SendtoGrave(mine, REASON_RULE);
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(mine.IsLocation(LOCATION_GRAVE));
}

// The Graveyard gathers one unfit card after another: a monster never properly summoned, one that
// cannot be Special Summoned, and a Spell Card. Each must leave the trap unusable even with the
// others beside it.
TEST(BanishedRevival, TheLaterRevivalAsksOnlyTheSummoningConditionAndTheReviveLimit) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLaterRevival);
  Card unproper = board.Place(me, LOCATION_GRAVE, kEffect);
  unproper.EnableReviveLimit();
  EXPECT_FALSE(board.CanActivate(trap));
  Card forbidden = board.Place(me, LOCATION_GRAVE, kEffect);
  forbidden.AddCannotBeSpecialSummoned();
  EXPECT_FALSE(board.CanActivate(trap));
  board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL});
  EXPECT_FALSE(board.CanActivate(trap));
  // Marks the first monster as properly summoned, which lifts its revive limit and makes it the
  // one valid target.
  unproper.CompleteProcedure();
  EXPECT_TRUE(board.CanActivate(trap));
}

// ---- Banished monsters for both players

TEST(BanishedRevival, EachPlayerSummonsTheirOwnBanishedMonsters) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReturnFusion);
  Card fusion = board.Place(me, LOCATION_MZONE, kFusion);
  Group mine = board.Fill(me, LOCATION_REMOVED, 3);
  Group theirs = board.Fill(opponent, LOCATION_REMOVED, 3);
  // By hands the following answers to the opponent, so each player picks from their own banished
  // monsters. The shares need not match: two come to your field and one to the opponent's.
  board.Activate(spell).Choose({mine[0], mine[1]}).By(opponent).Choose({theirs[2]}).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(mine[0].IsLocation(LOCATION_MZONE) && mine[1].IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(theirs[2].IsLocation(LOCATION_MZONE) && theirs[2].IsControler(opponent));
  EXPECT_TRUE(theirs[0].IsLocation(LOCATION_REMOVED));
}

TEST(BanishedRevival, AShareWithoutRoomStaysBanishedAndTheOtherComes) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReturnFusion);
  board.Place(me, LOCATION_MZONE, kFusion);
  Group mine = board.Fill(me, LOCATION_REMOVED, 2);
  Card theirs = board.Place(opponent, LOCATION_REMOVED);
  board.Activate(spell)
      .Choose({mine[0], mine[1]})
      .Meanwhile([&] { Duel::SpecialSummon(board.Fill(me, LOCATION_HAND, 4), me); })
      .Resolve();
  EXPECT_TRUE(mine[0].IsLocation(LOCATION_REMOVED) && mine[1].IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(theirs.IsLocation(LOCATION_MZONE));
}

TEST(BanishedRevival, AFusionInTheExtraMonsterZoneNeedsAFreeMainZone) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kReturnFusion);
  // From the Extra Monster Zone its return frees no Main Monster Zone. With four other monsters
  // one zone is left and the spell works; the fifth fills the last and it does not.
  board.Place(me, LOCATION_EMZONE, kFusion);
  board.Place(me, LOCATION_REMOVED);
  board.Place(opponent, LOCATION_REMOVED);
  board.Fill(me, LOCATION_MZONE, 4);
  EXPECT_TRUE(board.CanActivate(spell));
  board.Place(me, LOCATION_MZONE);
  EXPECT_FALSE(board.CanActivate(spell));
  Card main = board.Place(me, LOCATION_HAND, kReturnFusion);
  // Swaps the monster in the first zone for a Fusion Monster, so the Main Monster Zones are as
  // full as before and the difference lies in what can be returned from them.
  Duel::SendtoGrave(Duel::GetFieldCard(me, LOCATION_MZONE, 0), REASON_RULE);
  board.Place(me, LOCATION_MZONE, kFusion, {.sequence = 0});
  EXPECT_TRUE(board.CanActivate(main));  // its leaving frees a Main Monster Zone
}

// ---- Half the Life Points for banished monsters

TEST(BanishedRevival, HalfTheLifePointsBringAsManyAsThereAreZonesUntilTheEndPhase) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kHalfLife);
  // Two monsters leave three zones, so three of the four face-up banished monsters are chosen. The
  // face-down one added below is not among the candidates.
  board.Fill(me, LOCATION_MZONE, 2);
  Group banished = board.Fill(me, LOCATION_REMOVED, 4);
  board.Place(me, LOCATION_REMOVED, {}, {.position = POS_FACEDOWN});
  board.Activate(spell).Choose({banished[0], banished[1], banished[3]}).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 4000);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 5);
  // After passing through the hand this monster is a new card to the spell, so it is still on the
  // field after the End Phase.
  board.SendToHand(me, banished[3]).Resolve();
  board.SummonByEffect(banished[3]).Resolve();
  Effect kept = board.Affect(banished[1], EFFECT_CANNOT_REMOVE);
  board.EndTurn().Resolve();
  EXPECT_TRUE(banished[0].IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(banished[3].IsLocation(LOCATION_MZONE));
  // The End Phase of the turn is the only one: a monster that could not be banished there stays.
  ASSERT_TRUE(banished[1].IsLocation(LOCATION_MZONE));
  kept.Reset();
  board.EndTurn().Resolve();
  EXPECT_TRUE(banished[1].IsLocation(LOCATION_MZONE));
}

TEST(BanishedRevival, HalfOfOneLifePointIsNothing) {
  Board board;
  // Half of 1 rounds down to 0, so the spell costs nothing and still works. Rounding up would take
  // the last Life Point.
  Duel::SetLP(me, 1);
  Card spell = board.Place(me, LOCATION_HAND, kHalfLife);
  board.Place(me, LOCATION_REMOVED);
  board.Activate(spell).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 1);
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

TEST(BanishedRevival, OneAtATimeHalfTheLifePointsBringOne) {
  Board board;
  // Under this effect a player cannot Special Summon two or more monsters at once. Five zones are
  // free and two monsters are banished, yet the choice must be for one.
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  Card spell = board.Place(me, LOCATION_HAND, kHalfLife);
  Group banished = board.Fill(me, LOCATION_REMOVED, 2);
  board.Activate(spell).Choose({banished[1]}).Resolve();
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

// ---- A Link Monster returned for one of its materials

// A Link Monster of the player's, Link Summoned from one monster in the player's own turn.
Card LinkSummoned(Board& board, Player player, Card material) {
  // The monster starts in the Extra Deck and is summoned by its own procedure, so that its
  // material is recorded; placed directly on the field it would have none for the trap to find.
  // The turn must be the given player's.
  Card link =
      board.Place(player, LOCATION_EXTRA,
                  {.type = TYPE_EFFECT | TYPE_LINK, .level = 1, .markers = LINK_MARKER_BOTTOM});
  Link::AddProcedure(link, {.min = 1, .max = 1});
  board.SpecialSummon(link).Choose(material).Resolve();
  return link;
}

TEST(BanishedRevival, TheReturnedLinkGivesBackAMaterialFromYourGraveyard) {
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kLinkReturn);
    Card material = board.Place(me, LOCATION_MZONE);
    Card link = LinkSummoned(board, me, material);
    // The opponent's full field must not matter, since the material comes back to yours.
    board.Fill(opponent, LOCATION_MZONE, 5);
    Play play = board.Activate(trap);
    (accepted ? play.Yes() : play.No()).Resolve();
    EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA));
    EXPECT_EQ(material.IsLocation(LOCATION_MZONE), accepted);
  }
}

TEST(BanishedRevival, TheOpponentsLinkReturnsButItsMaterialsStayInTheirGraveyard) {
  Board board({.turn_player = opponent});
  Card trap = board.Place(me, LOCATION_SZONE, kLinkReturn);
  Card material = board.Place(opponent, LOCATION_MZONE);
  Card link = LinkSummoned(board, opponent, material);
  board.Activate(trap).Resolve();  // no question
  EXPECT_TRUE(link.IsLocation(LOCATION_EXTRA));
  EXPECT_TRUE(material.IsLocation(LOCATION_GRAVE));
}

TEST(BanishedRevival, OnlyTheReturnedLinksOwnMaterialComesBack) {
  Board board;
  Card trap = board.Place(me, LOCATION_SZONE, kLinkReturn);
  Card first = board.Place(me, LOCATION_MZONE);
  Card returned = LinkSummoned(board, me, first);
  Card second = board.Place(me, LOCATION_MZONE);
  // The first Link Monster is on the field as well, so the helper's choice decides which monster
  // becomes the material of the second.
  Card kept = LinkSummoned(board, me, second);
  // Both materials lie in your Graveyard by now, so only the record of the returned monster can
  // tell which one to offer.
  board.Activate(trap).Choose(returned).Yes().Resolve();
  EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
}

// The Link Monster and its materials are read where the link finds them as it resolves: one taken
// by the opponent meanwhile still goes back and gives back the material in your Graveyard, one
// that left the field and came back is another card, and a material that moved on is none.
TEST(BanishedRevival, TheReturnedLinkIsReadAsItStandsWhenTheLinkResolves) {
  enum class Meanwhile { kLinkTaken, kLinkPutBack, kMaterialBanished };
  struct Case {
    const char* name;
    Meanwhile what;
    bool link_returns;
    bool material_comes;
  };
  // Taken by the opponent, the Link Monster still returns and its material comes to you. Put back
  // on the field, it is another card, so nothing happens although the material lies in the
  // Graveyard. With the material banished, the Link Monster returns alone.
  for (const Case& c : {Case{"link taken", Meanwhile::kLinkTaken, true, true},
                        Case{"link put back", Meanwhile::kLinkPutBack, false, false},
                        Case{"material banished", Meanwhile::kMaterialBanished, true, false}}) {
    SCOPED_TRACE(c.name);
    Board board;
    Card trap = board.Place(me, LOCATION_SZONE, kLinkReturn);
    Card material = board.Place(me, LOCATION_MZONE);
    Card link = LinkSummoned(board, me, material);
    // A yes is queued below only where a material can come; in the other two cases no question is
    // expected.
    Play play = board.Activate(trap).Meanwhile([&] {
      if (c.what == Meanwhile::kLinkTaken) Undergo(link, Disturbance::kTaken);
      if (c.what == Meanwhile::kLinkPutBack) Undergo(link, Disturbance::kPutBack);
      if (c.what == Meanwhile::kMaterialBanished) Duel::Remove(material, POS_FACEUP, REASON_EFFECT);
    });
    (c.material_comes ? play.Yes() : play).Resolve();
    EXPECT_EQ(link.IsLocation(LOCATION_EXTRA), c.link_returns);
    EXPECT_EQ(material.IsLocation(LOCATION_MZONE) && material.IsControler(me), c.material_comes);
  }
}

}  // namespace

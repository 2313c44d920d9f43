/*
 * Plays the cards of one family on a small duel board and asserts where cards, ATK values and
 * control end up. Each test places its cards, opens a play with Activate or Destroy, scripts the
 * players' choices on it and runs it with Resolve. Checks inside Inspect see the chain while it
 * still waits; checks after Resolve see the finished state. Boards are local to a test or a loop
 * pass, so nothing carries over between them. Within a test the order counts, since CanActivate is
 * asked again after cards have come or gone.
 */
#include "board.h"

namespace {

constexpr Passcode kTakeover = 20989253, kAmazer = 22662014, kAttraction = 29867611;
// Carries only a type and a set, with no passcode, so it can fill the role of an Attraction
// without being kAttraction.
const Plain kAttractionTrap = {.type = TYPE_TRAP, .setcodes = {SET_ATTRACTION}};

TEST(Amazement, TheTakeoverEquipsAMonsterThatWearsYourAttractionAndTakesIt) {
  Board board;
  Card takeover = board.Place(me, LOCATION_SZONE, kTakeover);
  Card second = board.Place(me, LOCATION_SZONE, kTakeover);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  Card other = board.Place(opponent, LOCATION_MZONE);
  board.Equip(board.Place(me, LOCATION_SZONE, kAttractionTrap), monster);
  board.Equip(board.Place(me, LOCATION_SZONE, kAttractionTrap), other);
  Card bare = board.Place(opponent, LOCATION_MZONE);
  board.Activate(takeover)
      .Choose(monster)
      .Inspect([&] {
        // `other` is a legal target because it also wears an Attraction of yours; `bare` differs
        // from it only in wearing none.
        EXPECT_TRUE(Duel::CheckChainTarget(1, other));
        EXPECT_FALSE(Duel::CheckChainTarget(1, bare));
      })
      .Resolve();
  EXPECT_EQ(takeover.GetEquipTarget(), monster);
  EXPECT_TRUE(monster.IsControler(me) && monster.IsSetCard(SET_AMAZEMENT));
  // 1500 is the default 1000 ATK plus 500.
  EXPECT_EQ(monster.GetAttack(), 1500);
  EXPECT_TRUE(monster.IsHasEffect(EFFECT_CANNOT_TRIGGER));
  // `other` still wears your Attraction, so a target remains for the second copy. What refuses it
  // is the use already spent this turn.
  EXPECT_FALSE(board.CanActivate(second));
  EXPECT_TRUE(takeover.CheckEquipTarget(other));
  // A monster that was yours from the start is refused, although the one now equipped is also
  // under your control.
  EXPECT_FALSE(takeover.CheckEquipTarget(board.Place(me, LOCATION_MZONE)));
}

TEST(Amazement, TheTakeoverNeedsAnAttractionTrapOfYoursOnTheMonster) {
  // Only the first row meets both conditions: the second has the right trap under the wrong
  // player, the third a trap of yours outside the set.
  for (auto [owner, plain, offered] :
       {std::tuple(me, kAttractionTrap, true), std::tuple(opponent, kAttractionTrap, false),
        std::tuple(me, Plain{.type = TYPE_TRAP}, false)}) {
    Board board;
    Card takeover = board.Place(me, LOCATION_SZONE, kTakeover);
    Card monster = board.Place(opponent, LOCATION_MZONE);
    board.Equip(board.Place(owner, LOCATION_SZONE, plain), monster);
    EXPECT_EQ(board.CanActivate(takeover), offered);
  }
}

TEST(Amazement, TheTakeoverGoesToTheGraveyardWhenItsTargetIsGone) {
  Board board;
  Card takeover = board.Place(me, LOCATION_SZONE, kTakeover);
  Card monster = board.Place(opponent, LOCATION_MZONE);
  board.Equip(board.Place(me, LOCATION_SZONE, kAttractionTrap), monster);
  // The monster is chosen while face-up and turned face-down before the effect resolves, so the
  // Takeover has nothing to equip and control does not change.
  board.Activate(takeover)
      .Choose(monster)
      .Meanwhile([&] { Duel::ChangePosition(monster, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_TRUE(takeover.IsLocation(LOCATION_GRAVE) && monster.IsControler(opponent));
}

TEST(Amazement, TheAmazerSummonsItselfByRevealingAnAttraction) {
  Board board;
  Card amazer = board.Place(me, LOCATION_HAND, kAmazer);
  Card second = board.Place(me, LOCATION_HAND, kAmazer);
  EXPECT_FALSE(board.CanActivate(amazer));
  Card kept = board.Place(me, LOCATION_HAND, kAttractionTrap);
  Card trap = board.Place(me, LOCATION_HAND, kAttractionTrap);
  board.Activate(amazer, 0).Choose({trap}).Resolve();
  EXPECT_TRUE(amazer.IsOnField() && trap.IsLocation(LOCATION_HAND));
  // You choose the Attraction that is revealed.
  EXPECT_TRUE(board.WasShown(trap, opponent));
  EXPECT_FALSE(board.WasShown(kept, opponent));
  // Both Attractions are still in the hand to be revealed, so the second copy is stopped by the
  // shared use and not by a missing cost.
  EXPECT_FALSE(board.CanActivate(second));
}

TEST(Amazement, TheAmazerPaysForItsSetWithAFaceUpAttractionThatFreesAZone) {
  Board board;
  Card amazer = board.Place(me, LOCATION_MZONE, kAmazer);
  Card set = board.Place(me, LOCATION_DECK, kAttractionTrap);
  // Four Spells and the face-down trap fill all five zones. The trap cannot pay while face-down,
  // and paying with `held` would leave no room for the Set.
  board.Fill(me, LOCATION_SZONE, 4, {.type = TYPE_SPELL | TYPE_CONTINUOUS});
  Card hidden = board.Place(me, LOCATION_SZONE, kAttractionTrap, {.position = POS_FACEDOWN});
  Card held = board.Place(me, LOCATION_HAND, kAttractionTrap);
  EXPECT_FALSE(board.CanActivate(amazer));
  Duel::SendtoGrave(hidden, REASON_RULE);
  Card shown = board.Place(me, LOCATION_SZONE, kAttractionTrap, {.position = POS_FACEUP});
  // `shown` is the only cost offered, because sending it opens the very zone that the card from
  // the Deck will take.
  board.Activate(amazer).Offering({shown}).Choose(shown).Resolve();
  EXPECT_TRUE(shown.IsLocation(LOCATION_GRAVE) && held.IsLocation(LOCATION_HAND));
  EXPECT_TRUE(set.IsLocation(LOCATION_SZONE) && set.IsFacedown());
  EXPECT_FALSE(board.CanActivate(amazer));
}

TEST(Amazement, TheAttractionHelpsYourMonsterAndWeakensTheirs) {
  Board board;
  Card mine = board.Place(me, LOCATION_MZONE, {.setcodes = {SET_AMAZEMENT}});
  Card theirs = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card attraction = board.Place(me, LOCATION_SZONE, kAttraction);
  board.Activate(attraction).Choose(mine).Resolve();
  EXPECT_EQ(mine.GetAttack(), 1500);
  Card other = board.Place(me, LOCATION_SZONE, kAttraction);
  board.Equip(board.Place(me, LOCATION_SZONE, kAttractionTrap), theirs);
  board.Activate(other).Choose(theirs).Resolve();
  // The same trap adds 500 to your monster (1000 to 1500) but takes 1500 from theirs. The line
  // after it confirms that the second copy leaves your monster alone.
  EXPECT_EQ(theirs.GetAttack(), 3000 - 1500);
  EXPECT_EQ(mine.GetAttack(), 1500);
}

TEST(Amazement, TheAttractionMayGoInsteadOfYourMonsterOnly) {
  for (bool saved : {true, false}) {
    Board board;
    Card mine = board.Place(me, LOCATION_MZONE);
    Card attraction = board.Place(me, LOCATION_SZONE, kAttraction, {.position = POS_FACEUP});
    board.Equip(attraction, mine);
    Play play = board.Destroy(opponent, mine).By(me);
    (saved ? play.Yes() : play.No()).Resolve();
    EXPECT_EQ(mine.IsOnField(), saved);
    // Holds in both passes: the trap is either sent in the monster's place or left without a
    // monster to be equipped to. Only the monster's location tells the answers apart.
    EXPECT_TRUE(attraction.IsLocation(LOCATION_GRAVE));
  }
  Board board;
  Card theirs = board.Place(opponent, LOCATION_MZONE);
  Card attraction = board.Place(me, LOCATION_SZONE, kAttraction, {.position = POS_FACEUP});
  board.Equip(attraction, theirs);
  // No answer is scripted here, as an opponent's monster gives you no replacement to accept.
  board.Destroy(me, theirs).Resolve();
  EXPECT_TRUE(theirs.IsLocation(LOCATION_GRAVE));
}

TEST(Amazement, TheAmazerPaysFromTheHandWhenAZoneIsFree) {
  Board board;
  Card amazer = board.Place(me, LOCATION_MZONE, kAmazer);
  Card set = board.Place(me, LOCATION_DECK, kAttractionTrap);
  Card held = board.Place(me, LOCATION_HAND, kAttractionTrap);
  board.Activate(amazer).Offering({held}).Resolve();
  EXPECT_TRUE(held.IsLocation(LOCATION_GRAVE) && set.IsLocation(LOCATION_SZONE));
  EXPECT_TRUE(set.IsControler(me));
  // A fresh cost and a fresh card to Set, with zones still free, leave the turn's spent use as the
  // reason for the refusal.
  board.Place(me, LOCATION_HAND, kAttractionTrap);
  board.Place(me, LOCATION_DECK, kAttractionTrap);
  EXPECT_FALSE(board.CanActivate(amazer));
}

}  // namespace

#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kLink = 23689428, kXyz = 24701066;

const Plain kInfinitrack = {.setcodes = {SET_INFINITRACK}, .race = RACE_MACHINE};
const Plain kMachineXyz = {.type = TYPE_EFFECT | TYPE_XYZ, .race = RACE_MACHINE};

TEST(Infinitrack, TheLinkIsMadeOfOneNonLinkInfinitrack) {
  for (auto [plain, offered] :
       {std::pair(kInfinitrack, true),
        {Plain{.race = RACE_MACHINE}, false},
        {Plain{.type = TYPE_EFFECT | TYPE_LINK, .setcodes = {SET_INFINITRACK}, .level = 1},
         false}}) {
    Board board;
    Card link = board.Place(me, LOCATION_EXTRA, kLink);
    board.Place(me, LOCATION_MZONE, plain);
    EXPECT_EQ(board.CanSpecialSummon(link), offered);
  }
}

TEST(Infinitrack, TheLinkAttachesItselfToAnXyzWhenSentFromTheField) {
  Board board;
  Card link = board.Place(me, LOCATION_MZONE, kLink);
  board.Place(me, LOCATION_MZONE, kMachineXyz);
  Card xyz = board.Place(me, LOCATION_MZONE, kMachineXyz);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Destroy(opponent, link).Trigger(link).Choose({xyz}).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(link.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);
  Card copy = board.Place(me, LOCATION_MZONE, kLink);
  board.Destroy(opponent, copy).NeverOffering(copy).Resolve();

  Board gone;
  Card banished = gone.Place(me, LOCATION_MZONE, kLink);
  Card holder = gone.Place(me, LOCATION_MZONE, kMachineXyz);
  gone.Destroy(opponent, banished)
      .Trigger(banished)
      .Meanwhile([&] { Duel::Remove(banished, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(holder.GetOverlayCount(), 0);

  Board hand;
  Card other = hand.Place(me, LOCATION_HAND, kLink);
  hand.Place(me, LOCATION_MZONE, kMachineXyz);
  hand.SendToGrave(me, other).NeverOffering(other).Resolve();
}

// Only an Xyz monster whose original Type is Machine is shielded, and only from effects.
TEST(Infinitrack, AMachineXyzWithTheLinkAsMaterialCannotBeDestroyedByEffects) {
  for (auto [race, kept] : {std::pair(RACE_MACHINE, true), {RACE_WARRIOR, false}}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT | TYPE_XYZ, .race = race});
    board.Attach(xyz, kLink);
    board.Destroy(opponent, xyz).Resolve();
    EXPECT_EQ(xyz.IsLocation(LOCATION_MZONE), kept);
  }
}

TEST(Infinitrack, TheXyzAttachesTheMonsterItDestroysByBattle) {
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
  Card target = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
  board.Attack(xyz, target).Trigger(xyz).Resolve();
  EXPECT_TRUE(target.IsLocation(LOCATION_OVERLAY));
  EXPECT_EQ(xyz.GetOverlayCount(), 1);

  // Gone from the field by then, it takes nothing.
  Board gone;
  Card other = gone.Place(me, LOCATION_MZONE, kXyz);
  Card victim = gone.Place(opponent, LOCATION_MZONE, {.attack = 500});
  gone.Attack(other, victim)
      .Trigger(other)
      .Meanwhile([&] { Duel::SendtoHand(other, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(victim.IsLocation(LOCATION_GRAVE));
}

// The monster that it destroyed is attached wherever the battle sent it, banished in place of the
// Graveyard too; one that its own trigger's cost banished before the Xyz's link has moved on since,
// and is not that monster.
TEST(Infinitrack, TheXyzAttachesNoMonsterThatMovedOnSinceTheBattle) {
  for (bool moved_on : {false, true}) {
    SCOPED_TRACE(moved_on);
    Board board({.turn_player = opponent});
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    Card victim = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT, .attack = 500});
    if (moved_on) {
      board.BanishesItselfOn(victim, EVENT_BATTLE_DESTROYED);
      board.Attack(victim, xyz).Trigger(victim).NeverOffering(xyz).Resolve();
      EXPECT_TRUE(victim.IsLocation(LOCATION_REMOVED));
    } else {
      board.Affect(victim, EFFECT_TO_GRAVE_REDIRECT, LOCATION_REMOVED);
      board.Attack(victim, xyz).Trigger(xyz).Resolve();
      EXPECT_TRUE(victim.IsLocation(LOCATION_OVERLAY));
    }
  }
}

// While the Xyz's link waits: the destroyed monster is banished face-down from the Graveyard, or
// the Xyz is banished and returned (a new card to the link), and nothing is attached; turned
// face-down and up again, the Xyz is still the card that the link holds, and takes the monster.
TEST(Infinitrack, TheXyzAttachesOnlyWhileItAndTheMonsterAreStillHeld) {
  struct Case {
    const char* what;
    void (*befalls)(Card xyz, Card victim);
    Location victim_ends;
  };
  const Case cases[] = {
      {"victim banished face-down",
       [](Card, Card victim) { Duel::Remove(victim, POS_FACEDOWN, REASON_EFFECT); },
       LOCATION_REMOVED},
      {"Xyz banished and returned", [](Card xyz, Card) { BanishAndReturn(xyz); }, LOCATION_GRAVE},
      {"Xyz turned face-down and up", [](Card xyz, Card) { TurnFaceDownAndUp(xyz); },
       LOCATION_OVERLAY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    Card victim = board.Place(opponent, LOCATION_MZONE, {.attack = 500});
    board.Attack(xyz, victim).Trigger(xyz).Meanwhile([&] { c.befalls(xyz, victim); }).Resolve();
    EXPECT_TRUE(victim.IsLocation(c.victim_ends));
    EXPECT_EQ(xyz.GetOverlayCount(), c.victim_ends == LOCATION_OVERLAY ? 1 : 0);
  }
}

TEST(Infinitrack, TheXyzTakesAnEarthMachineToTheHandOrGraveyard) {
  for (int option : {0, 1}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    board.Attach(xyz);
    board.Attach(xyz);
    board.Place(me, LOCATION_DECK, {.attribute = ATTRIBUTE_FIRE, .race = RACE_MACHINE});
    board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE});
    Card machine = board.Place(me, LOCATION_DECK, {.race = RACE_MACHINE});
    board.Activate(xyz, 1).ChooseAny().Choose({machine}).Option(option).Resolve();
    EXPECT_TRUE(machine.IsLocation(option == 0 ? LOCATION_HAND : LOCATION_GRAVE));
    EXPECT_EQ(xyz.GetOverlayCount(), 1);
    EXPECT_FALSE(board.CanActivate(xyz, 1));
  }
}

TEST(Infinitrack, TheXyzRevivesInDefenseByTributingAMachineLink) {
  Board board;
  Card xyz = board.Place(me, LOCATION_GRAVE, kXyz);
  Card link = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_MACHINE, .level = 1});
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_WARRIOR, .level = 1});
  Group machines = board.Fill(me, LOCATION_MZONE, 3, {.race = RACE_MACHINE});
  board.Activate(xyz, 2).Resolve();
  EXPECT_TRUE(link.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE) && xyz.IsPosition(POS_FACEUP_DEFENSE));
  Card spare = board.Place(me, LOCATION_GRAVE,
                           {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_MACHINE, .level = 1});
  board
      .Do(me,
          [&](const Call& call) {
            Duel::SendtoGrave(machines, REASON_EFFECT);
            Duel::SpecialSummon(spare, call.tp);
          })
      .Resolve();
  ASSERT_TRUE(spare.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_GRAVE, kXyz), 2));
}

// The Xyz's possible search or sending is chosen at resolution and declared for no player: here
// the cards are the opponent's.
TEST(Infinitrack, TheXyzsChoiceIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card xyz = board.Place(opponent, LOCATION_MZONE, kXyz);
  board.Attach(xyz);
  Card machine = board.Place(opponent, LOCATION_DECK, {.race = RACE_MACHINE});
  board.Activate(xyz, 1)
      .ChooseAny()
      .Inspect([] {
        for (Category category : {CATEGORY_TOHAND, CATEGORY_TOGRAVE}) {
          ExpectPossiblyDeclaredFrom(1, category, 1, PLAYER_0, LOCATION_DECK);
        }
      })
      .Choose({machine})
      .Option(0)
      .Resolve();
}

// The revival from the Graveyard declares this card.
TEST(Infinitrack, TheXyzsRevivalDeclaresThisCard) {
  Board board;
  Card xyz = board.Place(me, LOCATION_GRAVE, kXyz);
  board.Place(me, LOCATION_MZONE,
              {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_MACHINE, .level = 1});
  board.Activate(xyz, 2)
      .Inspect([xyz] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, xyz, PLAYER_0); })
      .Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE));
}

// The Tribute must leave a Main Monster Zone free: a Link in the Extra Monster Zone does not, while
// the Main Monster Zones are full.
TEST(Infinitrack, TheXyzsRevivalNeedsATributeThatFreesAMainMonsterZone) {
  Board board;
  Card xyz = board.Place(me, LOCATION_GRAVE, kXyz);
  board.Place(me, LOCATION_EMZONE,
              {.type = TYPE_EFFECT | TYPE_LINK, .race = RACE_MACHINE, .level = 1});
  board.Fill(me, LOCATION_MZONE, 5, {.race = RACE_MACHINE});
  EXPECT_FALSE(board.CanActivate(xyz, 2));
}

}  // namespace

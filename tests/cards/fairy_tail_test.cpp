/*
 * Checks three Fairy Tail cards: a monster that summons itself, searches and renames; a card that
 * revives others and Sets itself; and an Xyz Monster that shields, mills and returns from the
 * Graveyard. Tables of cases change one condition at a time on a fresh Board, while the longer
 * tests follow one duel through an effect, its turn limit and the restriction it leaves behind.
 * Several of them tell a printed attribute from one an effect has given, which is why some
 * monsters are built without LIGHT and changed later.
 */
#include "board.h"

namespace {

// The last of these is the one card the maiden's search finds by its code, not by its set.
constexpr Passcode kMaiden = 19144622, kRevival = 19326613, kXyz = 27632520, kListed = 91957038;
const Plain kLight = {.type = TYPE_EFFECT,
                      .setcodes = {SET_FAIRY_TAIL},
                      .attribute = ATTRIBUTE_LIGHT,
                      .race = RACE_SPELLCASTER};
const Plain kFairySpell = {.type = TYPE_SPELL, .setcodes = {SET_FAIRY_TAIL}};

TEST(FairyTail, TheMaidenRisesBesideAnyFaceupSpellcasterWithExactly1850OriginalAttack) {
  struct Case {
    Player side;
    Race race;
    int attack;
    bool offered;
  };
  // The first row meets the condition from the opponent's side of the field. The others each miss
  // one part of it: 1800 instead of 1850 ATK, then a Warrior instead of a Spellcaster.
  for (auto [side, race, attack, offered] : {Case{opponent, RACE_SPELLCASTER, 1850, true},
                                             {me, RACE_SPELLCASTER, 1800, false},
                                             {me, RACE_WARRIOR, 1850, false}}) {
    Board board;
    Card maiden = board.Place(me, LOCATION_GRAVE, kMaiden);
    board.Place(side, LOCATION_MZONE, {.race = race, .attack = attack});
    EXPECT_EQ(board.CanActivate(maiden), offered) << attack;
  }
  Board board;
  Card maiden = board.Place(me, LOCATION_HAND, kMaiden);
  board.Place(me, LOCATION_MZONE, {.race = RACE_SPELLCASTER, .attack = 1850});
  Card other = board.Place(me, LOCATION_GRAVE, kMaiden);
  board.Activate(maiden).Resolve();
  EXPECT_TRUE(maiden.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(board.CanActivate(other));  // once per turn by name
  // Having resolved, the effect limits my Special Summons to Spellcasters. Two otherwise blank
  // monsters show both sides of that limit.
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
  EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
      me, board.Place(me, LOCATION_HAND, {.race = RACE_SPELLCASTER})));
}

TEST(FairyTail, TheMaidensSearchFindsAFairyTailSpellOrTrapOrTheListedCard) {
  struct Case {
    Plain found;
    bool offered;
  };
  // A Fairy Tail Spell and the listed card are found. A Fairy Tail monster is not, nor is a Spell
  // from outside the set.
  for (auto [found, offered] : {Case{kFairySpell, true},
                                {{.code = kListed}, true},
                                {kLight, false},
                                {{.type = TYPE_SPELL}, false}}) {
    Board board;
    Card maiden = board.Place(me, LOCATION_HAND, kMaiden);
    // A row with a code places the real card by its passcode; the other rows leave the code at
    // zero and place a made-up card with the given properties.
    Card card = found.code ? board.Place(me, LOCATION_DECK, found.code)
                           : board.Place(me, LOCATION_DECK, found);
    auto play = board.Summon(maiden);
    // The trigger step is added only for cards that can be found. In the other rows the script
    // goes straight to Resolve and the card must stay in the Deck.
    if (offered) (void)play.Trigger(maiden);
    play.Resolve();
    EXPECT_EQ(card.IsLocation(LOCATION_HAND), offered);
  }
}

TEST(FairyTail, TheMaidenRenamesAFaceupOpposingEffectMonsterForFiveHundred) {
  Board board;
  Card maiden = board.Place(me, LOCATION_MZONE, kMaiden);
  // Four monsters that must not count as targets, each for its own reason: it already has the
  // name, it has no effect, it is face-down, or it is mine.
  board.Place(opponent, LOCATION_MZONE, {.code = CARD_PRINCE_OF_FAIRIES, .type = TYPE_EFFECT});
  board.Place(opponent, LOCATION_MZONE);  // a Normal Monster
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  EXPECT_FALSE(board.CanActivate(maiden));
  Card target = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  // Exactly one valid target exists by now, so no choice is scripted. The cost takes 8000 LP down
  // to 7500.
  board.Activate(maiden).Resolve();
  EXPECT_EQ(Duel::GetLP(me), 7500);
  EXPECT_TRUE(target.IsCode(CARD_PRINCE_OF_FAIRIES));
  EXPECT_FALSE(board.CanActivate(maiden));
}

TEST(FairyTail, TheRevivalSummonsOneOfEachPlaceWithDifferentNames) {
  Board board;
  Card revival = board.Place(me, LOCATION_SZONE, kRevival);
  Card hand = board.Place(me, LOCATION_HAND, kLight);
  Card grave = board.Place(me, LOCATION_GRAVE, kLight);
  Card second_grave = board.Place(me, LOCATION_GRAVE, kLight);
  // Two monsters wait in the Graveyard and two among the banished cards, but one per place may be
  // summoned, and a banished one must be face-up.
  Card banished = board.Place(me, LOCATION_REMOVED, kLight);
  Card facedown = board.Place(me, LOCATION_REMOVED, kLight, {.position = POS_FACEDOWN});
  // It has the set but not the LIGHT attribute, so it must stay in the hand.
  Card dark = board.Place(me, LOCATION_HAND, {.type = TYPE_EFFECT, .setcodes = {SET_FAIRY_TAIL}});
  board.Activate(revival).Choose({hand, grave, banished}).Resolve();
  EXPECT_TRUE(hand.IsLocation(LOCATION_MZONE) && grave.IsLocation(LOCATION_MZONE) &&
              banished.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(second_grave.IsLocation(LOCATION_GRAVE) && facedown.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(dark.IsLocation(LOCATION_HAND));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, board.Place(me, LOCATION_HAND)));
}

TEST(FairyTail, TheRevivalSetsItselfWhenBanishedOrSentAwayFromOffTheField) {
  struct Case {
    Location from;
    bool banished, offered;
  };
  // Being banished works even from the field. Being sent to the Graveyard works only from
  // elsewhere, so the same Spell & Trap Zone gives opposite answers in the first two rows.
  for (auto [from, banished, offered] : {Case{LOCATION_SZONE, true, true},
                                         {LOCATION_SZONE, false, false},
                                         {LOCATION_HAND, false, true},
                                         {LOCATION_DECK, false, true}}) {
    Board board;
    Card revival = board.Place(me, from, kRevival);
    // The init capture gives the lambda a plain copy of the structured binding, which older
    // language rules do not let it capture by name.
    auto play = board.Do(opponent, [revival, banished = banished](const Call&) {
      if (banished)
        Duel::Remove(revival, POS_FACEUP, REASON_EFFECT);
      else
        Duel::SendtoGrave(revival, REASON_EFFECT);
    });
    if (offered) (void)play.Trigger(revival);
    play.Resolve();
    EXPECT_EQ(revival.IsLocation(LOCATION_SZONE), offered) << from << banished;
  }
}

TEST(FairyTail, TheRevivalSetsItselfOncePerTurnWhicheverWayItLeft) {
  Board board;
  Card revival = board.Place(me, LOCATION_HAND, kRevival);
  board.SendToGrave(me, revival).Trigger(revival).Resolve();
  ASSERT_TRUE(revival.IsLocation(LOCATION_SZONE));
  // Banishing would normally let it Set itself, but being sent to the Graveyard already used the
  // turn's one chance. Both ways share a single limit.
  board.Banish(opponent, revival).NeverOffering(revival).Resolve();
  EXPECT_TRUE(revival.IsLocation(LOCATION_REMOVED));
}

TEST(FairyTail, ARevivalThatLeftTheGraveyardIsNotSet) {
  Board board;
  Card revival = board.Place(me, LOCATION_HAND, kRevival);
  board.SendToGrave(opponent, revival)
      .Trigger(revival)
      .Meanwhile([revival] { Duel::SendtoDeck(revival, SEQ_DECKTOP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(revival.IsLocation(LOCATION_DECK));
}

TEST(FairyTail, ASetRevivalWaitsForAFaceupFairyTailMonster) {
  Board board;
  Card revival = board.Place(me, LOCATION_HAND, kRevival);
  board.SendToGrave(me, revival).Trigger(revival).Resolve();
  board.Place(me, LOCATION_GRAVE, kLight);
  // Two turn ends bring my turn round again, so the refusal is not due to the card having been Set
  // this turn. The monster in the Graveyard gives it something to summon; only a face-up Fairy
  // Tail monster is lacking.
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_FALSE(board.CanActivate(revival));
  board.Place(me, LOCATION_MZONE, kLight);
  EXPECT_TRUE(board.CanActivate(revival));
}

TEST(FairyTail, TheXyzShieldsPrintedLightFairyTailsFromTheOpponentsActivatedEffectsOnly) {
  Board board;
  board.Place(me, LOCATION_MZONE, kXyz);
  Card light = board.Place(me, LOCATION_MZONE, kLight);
  Card dyed = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_FAIRY_TAIL}});
  // It counts as LIGHT now, but its printed attribute is unchanged, and the shield goes by the
  // printed one.
  board.Affect(dyed, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_LIGHT);
  // One opposing effect hits both monsters at once, so the different outcomes come from the
  // monsters and not from the effect.
  board.Destroy(opponent, Group(light).AddCard(dyed)).Resolve();
  EXPECT_TRUE(light.IsOnField());
  EXPECT_TRUE(dyed.IsLocation(LOCATION_GRAVE));
  board.Destroy(me, light).Resolve();  // my own effects still reach it
  EXPECT_TRUE(light.IsLocation(LOCATION_GRAVE));
  Card other = board.Place(me, LOCATION_MZONE, kLight);
  // An effect that merely applies and is never activated. Its range is given as own side, then
  // other side, so from the opponent it covers my monsters. The shield does not stop it: 1000 -
  // 500 = 500.
  FieldEffect(board.Place(opponent, LOCATION_MZONE), LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(-500)
      .Register();
  EXPECT_EQ(other.GetAttack(), 500);
}

TEST(FairyTail, TheXyzIsMadeOfTwoLevelFourSpellcasters) {
  for (auto [race, allowed] : {std::pair(RACE_SPELLCASTER, true), {RACE_WARRIOR, false}}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_EXTRA, kXyz);
    board.Fill(me, LOCATION_MZONE, 2, {.race = race});
    EXPECT_EQ(board.CanSpecialSummon(xyz), allowed);
  }
}

TEST(FairyTail, TheXyzMillsAsManyFairyTailCardsAsItDetaches) {
  for (int detached : {1, 2}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kXyz);
    Group materials;
    materials.AddCard(board.Attach(xyz));
    materials.AddCard(board.Attach(xyz));
    Group milled = board.Fill(me, LOCATION_DECK, 3, kFairySpell);
    // The number milled must match the number detached, so one or two cards of the three in the
    // Deck are picked.
    Group chosen = detached == 1 ? Group(milled[0]) : Group(milled[0]).AddCard(milled[1]);
    board.Activate(xyz).ChooseAny(detached).Choose(chosen).Resolve();
    EXPECT_EQ(xyz.GetOverlayCount(), 2 - detached);
    // The detached materials lie in the Graveyard beside the milled cards. With two detached it
    // holds four, and 4 - 2 leaves the two that were milled.
    EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_GRAVE) - detached, detached);
    EXPECT_FALSE(board.CanActivate(xyz));
  }
}

TEST(FairyTail, TheXyzSwapsItselfFromTheGraveyardForALightFairyTail) {
  Board board;
  Card xyz = board.Place(me, LOCATION_GRAVE, kXyz);
  Card dark = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT, .setcodes = {SET_FAIRY_TAIL}});
  board.Affect(dark, EFFECT_CHANGE_ATTRIBUTE, ATTRIBUTE_LIGHT);
  // The monster is LIGHT only through an effect, so it does not qualify for the swap.
  EXPECT_FALSE(board.CanActivate(xyz));
  Card light = board.Place(me, LOCATION_MZONE, kLight);
  board.Activate(xyz).Choose({light}).Resolve();
  EXPECT_TRUE(xyz.IsLocation(LOCATION_MZONE) && light.IsLocation(LOCATION_GRAVE));
  // A target gone meanwhile stays where it went while the summon stands.
  Board other;
  Card xyz2 = other.Place(me, LOCATION_GRAVE, kXyz);
  Card light2 = other.Place(me, LOCATION_MZONE, kLight);
  other.Activate(xyz2)
      .Choose({light2})
      .Meanwhile([light2] { Duel::SendtoHand(light2, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(xyz2.IsLocation(LOCATION_MZONE) && light2.IsLocation(LOCATION_HAND));
}

}  // namespace

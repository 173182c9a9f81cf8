"""Rita's letters, the parcels that come with them, and the visitors."""

import json

from .common import add, piece, seconds, text
from .ids import *
from .progress import condition

FILE = "MailData"
RITA = 1
END = -1

add(FILE, "MailFriendItemDatas", ItemID=RITA, Name=text("Mail_FriendNameofRita", "Rita"), HeadIcon="Head_Rita",
    BodyIcon="Portrait_Rita", FirstFriendMail=1,
    Description=text("Mail_FriendDescofRita", "Keeps the lighthouse across the strait, and has a good telescope."))


def parcel(number, title, note, *contents):
    add(FILE, "NativeSystemMailItemDatas", ItemID=number,
        Tittle=text(f"Mail_TitleofSystemMailReward{number}_ofRita", title),
        Description=text(f"Mail_DescofSystemMailReward{number}_ofRita", note),
        RewardPackage=json.dumps([piece(item_id) for item_id in contents]))
    return number


def letter(number, level, title_key, title, body, answers, enclosed=0):
    """`answers` maps the end of an answer's text key to its words and the letter that it leads to."""
    options = []
    for choice, (suffix, (words, following)) in enumerate(answers.items(), 1):
        options.append(10 * number + choice)
        add(FILE, "FriendMailOptionItemDatas", ItemID=options[-1], NextFriendMail=following,
            Description=text(f"Mail_Rita_Part1_{suffix}", words))
    add(FILE, "FriendMailItemDatas", ItemID=number, Tittle=text(f"Mail_FriendMailTitle{title_key}_ofRita", title),
        Description=text(f"Mail_Rita_Part1_{number}", body), UnlockMissionIDs=[condition("EcologyLevel", level)],
        SendDelay=5 if number == 1 else 120, SendNativeSystemMail=enclosed, FriendMailOptionItemDatas=options)


letter(1, 5, "1_1", "A light in your window",
       "Dear Zoo, I keep the lighthouse across the water. For three years your island has been dark, and last night "
       "there was a lamp. Are you a person or a very clever parrot? Yours, Rita.",
       {"1_reA": ("A person! I'm Victoria, Mo's niece.", 2), "1_reB": ("A bit of both, most days.", 2)})
letter(2, 5, "1_2", "Then this is yours",
       "Mo used to wave a tea towel at me every morning at eight. She left a box with me for whoever came next. I "
       "have dusted it weekly. It comes with this post.",
       {"2_reA": ("Thank you for keeping it safe.", 3), "2_reB": ("Look out tomorrow at eight.", 3)},
       parcel(1, "Mo's box", "Dusted weekly, opened never. Rita.", PARROT_CHEST[2], SMALL_CHEST))
letter(3, 6, "1_3", "I saw the tea towel",
       "I dropped my toast. One of your birds has visited, by the way. It said something about bananas and left. "
       "Is it always so abrupt?",
       {"3_reA": ("That was one of the polite ones.", 4), "3_reB": ("Count your spoons.", 4)})
letter(4, 7, "2_1", "One hundred and twelve steps",
       "You asked what I do all day. I go up, I polish the lamp, I come down. I like it. But I notice I have "
       "started telling the kettle my news.",
       {"4_reA": ("Tell me your news instead.", 5), "4_reB": ("What does the kettle think?", 5)})
letter(5, 8, "2_2", "News!",
       "Real news at last: there is a seal pup on my bottom step. He is round, he is cross, and there is no sign of "
       "his mother. What do I do?",
       {"5_re": ("Keep back and keep watch. She may only be fishing.", 6)})
letter(6, 8, "2_3", "Still on the step",
       "Two nights now. I have been sitting up with a flask. I know one should not name them, so I have narrowed it "
       "down to two names. You choose.",
       {"6_reA": ("Call him Biscuit.", 7), "6_reB": ("Call him the Commodore.", 8)})
NIGHT_WATCH = {"78_re": ("Leave the lamp on. She will find him by it.", 9)}
letter(7, 9, "3_1", "He has a name",
       "Biscuit it is, and he has gone soft in the rain to prove it. There is a gale coming and he will not budge.",
       NIGHT_WATCH)
letter(8, 9, "3_1", "He has a name",
       "The Commodore has accepted his rank and now inspects the tide twice daily. There is a gale coming and he "
       "refuses to leave his post.", NIGHT_WATCH)
letter(9, 10, "3_2", "She came back",
       "At four in the morning, straight up the beam of the lamp! Such a noise they both made. Then off they swam, "
       "and I was very glad, and the step looks enormous.",
       {"9_reA": ("You did everything right.", 10), "9_reB": ("It's allowed to be glad and sad.", 10)})
letter(10, 11, "3_3", "A confession",
       "I have never been to your zoo. It is twenty minutes away. The truth is that I keep a lighthouse and I am "
       "frightened of boats.",
       {"10_reA": ("Who better to know about rocks?", 11), "10_reB": ("Peter is frightened of moths.", 11)})
letter(11, 12, "3_4", "Practice",
       "Today I sat in a rowing boat for ten minutes. It was on the lawn, but one has to start somewhere.",
       {"11_re": ("That counts. Try it on a puddle next.", 12)})
letter(12, 13, "4_1", "Afloat",
       "Captain Paul let me stand on the ferry while it was tied up. I did not enjoy it, and I am going again on "
       "Thursday. Here is something that I found on the rocks afterwards.",
       {"12_re": ("We are all cheering over here.", 13)},
       parcel(2, "Found on the rocks", "It was lying where the rainbow ended. Rita.", RAINBOW[4], BIG_CHEST))
letter(13, 14, "4_2", "Halfway",
       "We went as far as the bell buoy! Two seals came alongside, and I am nearly sure that one of them was round "
       "and cross. I forgot to be frightened for a whole minute.",
       {"13_reA": ("He came to see you across.", 14), "13_reB": ("Halfway there is as far as all the way!", 14)})
letter(14, 15, "4_3", "A ticket",
       "I have bought it. It is on the mantelpiece, looking at me. What does one wear to meet a lion?",
       {"14_re": ("Anything but wool. They unravel it.", 15)})
letter(15, 15, "4_4", "See you at the gate",
       "This is my last letter, because I mean to say the next one aloud. Look for a yellow raincoat among your "
       "visitors. I shall be the one waving a tea towel.",
       {"15_re": ("I'll put the kettle on.", END)})

VISITORS = [f"Tourist_{name}" for name in ("Girl", "Boy", "Gran", "Grandad", "Artist", "Student", "Sailor", "Teacher")]
for number, visitor in enumerate(VISITORS + ["Tourist_Rita"]):
    add("TouristData", "NormalTouristDatas", ItemID=visitor, Catgory="Normal" if visitor in VISITORS else "Story",
        Template=visitor, WalkSpeed=round(0.9 + 0.07 * (number % 4), 2), TouristSwitch=seconds(3, 7))
add("TouristData", "StoryTouristDatas", ItemID="Tourist_Rita", UnlockType="MailFriendAllMailDone",
    UnlockMailFriendItemID=RITA, ReplaceRatio=0.3)
